#pragma once
// A picture with a place, a depth and a colour key on the page: stickers are CSprite, the
// page corners CFramedSprite (one frame of a grid shown). Every visible change is reported
// to the observer (the sprite list), never redrawn here.

#include "files/Serializable.h"
#include "render/Image24.h"

#include <cstdint>

class CSprite;

enum SpriteChange : int {
    SPRITE_DEPTH_CHANGED = 1,
    SPRITE_MOVED = 2,
    SPRITE_FRAME_CHANGED = 4,
    SPRITE_REDRAW = 8,
};

// New sprites start at this depth; depths of 9 and below are fixed page furniture.
constexpr int32_t SPRITE_NEW_DEPTH = 10;
constexpr int32_t SPRITE_MAX_FIXED_DEPTH = 9;

class CSpriteObserver {
  public:
    // second is null except for SPRITE_MOVED (the rectangle after the move).
    virtual void OnSpriteChanged(CSprite* sprite, int flags, const Rect* first,
                                 const Rect* second) = 0;

  protected:
    ~CSpriteObserver() = default;
};

class CSprite : public CImage24, public CSerializable {
  public:
    CSprite();
    CSprite(int32_t serial, int32_t graphicIndex, int32_t x = 0, int32_t y = 0);
    ~CSprite() override;

    int GetHeight() const override;
    int GetWidth() const override;
    void GetRect(Rect* out) const override;

    virtual int32_t GetX() const { return m_X; }
    virtual int32_t GetY() const { return m_Y; }
    virtual int32_t GetDepth() const { return m_Depth; }
    virtual void SetDepthQuiet(int32_t depth) { m_Depth = depth; }
    // Copies the sprite, keyed, into dest, cut to clip when one is given.
    virtual void Draw(CImage24* dest, const Rect* clip) const;
    virtual bool Load(CFile& file);
    virtual bool Load(const char* relativeName);
    virtual void ResetColourKey() { m_ColourKey = MAGENTA_COLOUR_KEY; }
    virtual void SetPosition(int32_t x, int32_t y);
    virtual void SetDepth(int32_t depth);
    // True over an opaque pixel strictly inside the left and top edges.
    virtual bool HitTest(int32_t x, int32_t y) const;
    virtual void SetObserver(CSpriteObserver* observer) { m_Observer = observer; }
    virtual void RequestRedraw(const Rect& rect);
    virtual int32_t GetSerial() const { return m_Serial; }
    virtual int32_t GetGraphicIndex() const { return m_GraphicIndex; }
    virtual bool IsVisible() const { return m_Visible; }
    virtual bool IsHidden() const { return !m_Visible; }
    virtual void Show() { m_Visible = true; }
    virtual void Hide() { m_Visible = false; }
    virtual void SetVisible(bool visible) { m_Visible = visible; }
    virtual void ToggleFlipped() { m_Flipped = !m_Flipped; }
    virtual void SetFlipped(bool flipped) { m_Flipped = flipped; }
    virtual bool GetFlipped() const { return m_Flipped; }
    // The 20-byte record as the whole content of the file at the full path; the
    // serializer's texts are thrown through.
    virtual void SaveSprite(const char* fullPath);
    virtual void LoadSprite(const char* fullPath);

    // graphic index, X, Y, depth, flipped: five longs.
    void Serialize(Serializer& out) override;
    void DeSerialize(DeSerializer& in) override;

    ColourValue GetColourKey() const { return m_ColourKey; }
    CSpriteObserver* GetObserver() const { return m_Observer; }

  protected:
    void Notify(int flags, const Rect* first, const Rect* second);

    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Depth = SPRITE_NEW_DEPTH;
    ColourValue m_ColourKey = MAGENTA_COLOUR_KEY;
    CSpriteObserver* m_Observer = nullptr;
    int32_t m_Serial = 0;
    int32_t m_GraphicIndex = 0;
    bool m_Visible = true;
    bool m_Flipped = false;
};

class CFramedSprite : public CSprite {
  public:
    CFramedSprite(int32_t serial, int32_t graphicIndex);
    ~CFramedSprite() override;

    void GetRect(Rect* out) const override;
    // Always the shown frame, unmirrored, whatever the visible and flipped flags say.
    void Draw(CImage24* dest, const Rect* clip) const override;
    bool HitTest(int32_t x, int32_t y) const override;

    virtual int32_t GetRows() const { return m_Rows; }
    virtual int32_t GetColumns() const { return m_Columns; }
    virtual int32_t GetRow() const { return m_Row; }
    virtual int32_t GetColumn() const { return m_Column; }
    virtual bool SetRows(int32_t rows);
    virtual bool SetColumns(int32_t columns);
    virtual bool SetRow(int32_t row);
    virtual bool SetColumn(int32_t column);
    virtual int32_t GetFrameHeight() const { return m_FrameHeight; }
    virtual int32_t GetFrameWidth() const { return m_FrameWidth; }

  private:
    // Moves field (the row or the column) to value, below count, and tells the observer.
    bool ChangeFrame(int32_t& field, int32_t value, int32_t count, const char* invalid);

    int32_t m_Rows = 1;
    int32_t m_Columns = 1;
    int32_t m_Row = 0;
    int32_t m_Column = 0;
    int32_t m_FrameHeight = 32;
    int32_t m_FrameWidth = 32;
};
