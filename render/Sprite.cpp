/*
 * Gives a keyed picture a place on the page and answers what it covers and whether a point hits
 * it. Changes of position, depth and frame are stored first and then reported through Notify with
 * the rectangles concerned; pixels are copied only in Draw. The framed kind holds a whole sheet
 * and shows one cell of it, so its rectangle, drawing and hit test use the frame size while
 * GetWidth and GetHeight still give the sheet. Visible and flipped change without a report, so a
 * caller has to request the redraw itself.
 */
#include "render/Sprite.h"

#include "base/Log.h"
#include "files/Serializer.h"

namespace {
// A far edge in 64 bits, cut to what a rectangle holds: a sticker placed near the end of the
// number range must not wrap around to the other side.
int32_t FarEdge(int32_t edge, int32_t size) {
    // An edge of 2147483000 with a size of 1000 would pass the limit and wrap to a negative
    // number; it is cut to 2147483647 instead.
    const int64_t far = int64_t(edge) + size;
    return far > INT32_MAX ? INT32_MAX : (far < INT32_MIN ? INT32_MIN : static_cast<int32_t>(far));
}

// Both ends are left out: low 10 with size 3 accepts 11 and 12, but neither 10 nor 13.
bool Inside(int32_t value, int32_t low, int32_t size) {
    return value > low && int64_t(value) < int64_t(low) + size;
}
} // namespace

CSprite::CSprite() = default;

CSprite::CSprite(int32_t serial, int32_t graphicIndex, int32_t x, int32_t y)
    : m_X(x), m_Y(y), m_Serial(serial), m_GraphicIndex(graphicIndex) {}

CSprite::~CSprite() = default;

int CSprite::GetHeight() const {
    return CImage24::GetHeight();
}

int CSprite::GetWidth() const {
    return CImage24::GetWidth();
}

void CSprite::GetRect(Rect* out) const {
    *out = MakeRect(m_X, m_Y, FarEdge(m_X, GetWidth()), FarEdge(m_Y, GetHeight()));
}

// A sprite without an observer, such as one taken out of its list, changes silently.
void CSprite::Notify(int flags, const Rect* first, const Rect* second) {
    if (m_Observer != nullptr)
        m_Observer->OnSpriteChanged(this, flags, first, second);
}

void CSprite::Draw(CImage24* dest, const Rect* clip) const {
    if (dest == nullptr)
        return;
    Rect r;
    GetRect(&r);
    if (!m_Visible)
        return;
    if (clip != nullptr && !RectIntersect(&r, r, *clip))
        return;
    // The source offset is whatever the clip cut off: with m_X at 100 and a clip starting at 120,
    // copying begins 20 columns into the picture.
    if (m_Flipped)
        MirrorBlit(dest, r.left, r.top, r.Width(), r.Height(), r.left - m_X, r.top - m_Y,
                   m_ColourKey);
    else
        Blit(dest, r.left, r.top, r.Width(), r.Height(), r.left - m_X, r.top - m_Y, m_ColourKey);
}

bool CSprite::Load(CFile& file) {
    if (LoadFromFile(file)) {
        // Done only after a successful load; a failed one leaves the key as it was.
        ResetColourKey();
        return true;
    }
    WriteLog("Failed to load Sprite; CFile");
    return false;
}

bool CSprite::Load(const char* relativeName) {
    if (LoadFromFileName(relativeName)) {
        ResetColourKey();
        return true;
    }
    WriteLog("Failed to load Sprite; LPSTR");
    return false;
}

void CSprite::SetPosition(int32_t x, int32_t y) {
    Rect before;
    // Taken before the members change, or the place the sprite leaves would not be composed again.
    // The move is reported even when the position stays the same.
    GetRect(&before);
    m_X = x;
    m_Y = y;
    Rect after;
    GetRect(&after);
    Notify(SPRITE_MOVED, &before, &after);
}

void CSprite::SetDepth(int32_t depth) {
    Rect r;
    GetRect(&r);
    if (depth == m_Depth)
        return;
    // Stored before the report, because the list sorts the sprite in again by this value while
    // handling it.
    m_Depth = depth;
    Notify(SPRITE_DEPTH_CHANGED, &r, nullptr);
}

// Reads the mirrored pixel for a flipped sprite, so the test matches what is drawn. The visible
// flag is not asked: a hidden sprite can still be hit.
bool CSprite::HitTest(int32_t x, int32_t y) const {
    if (!Inside(x, m_X, GetWidth()) || !Inside(y, m_Y, GetHeight()))
        return false;
    ColourValue colour = 0;
    const bool inside = m_Flipped ? GetMirroredPixel(x - m_X, y - m_Y, &colour)
                                  : GetPixel(x - m_X, y - m_Y, &colour);
    return inside && colour != m_ColourKey;
}

void CSprite::RequestRedraw(const Rect& rect) {
    Notify(SPRITE_REDRAW, &rect, nullptr);
}

void CSprite::Serialize(Serializer& out) {
    out.PutLong(m_GraphicIndex);
    out.PutLong(m_X);
    out.PutLong(m_Y);
    out.PutLong(m_Depth);
    out.PutLong(m_Flipped ? 1 : 0);
}

// Reads in the order Serialize writes. The fields are set directly, so the observer hears nothing,
// a list is not sorted again, and the picture for the graphic index is not loaded here.
void CSprite::DeSerialize(DeSerializer& in) {
    m_GraphicIndex = in.GetLong();
    m_X = in.GetLong();
    m_Y = in.GetLong();
    m_Depth = in.GetLong();
    m_Flipped = in.GetLong() != 0;
}

void CSprite::SaveSprite(const char* fullPath) {
    Serializer out(fullPath);
    Serialize(out);
    out.Commit();
}

void CSprite::LoadSprite(const char* fullPath) {
    DeSerializer in(fullPath);
    DeSerialize(in);
}

CFramedSprite::CFramedSprite(int32_t serial, int32_t graphicIndex) : CSprite(serial, graphicIndex) {
    // One frame covering the picture as it is at construction. Loading a sheet comes before
    // SetRows and SetColumns, which work the frame size out from the sheet's current size.
    m_FrameHeight = CImage24::GetHeight();
    m_FrameWidth = CImage24::GetWidth();
}

CFramedSprite::~CFramedSprite() = default;

void CFramedSprite::GetRect(Rect* out) const {
    *out = MakeRect(m_X, m_Y, FarEdge(m_X, m_FrameWidth), FarEdge(m_Y, m_FrameHeight));
}

void CFramedSprite::Draw(CImage24* dest, const Rect* clip) const {
    Rect r;
    GetRect(&r);
    if (clip != nullptr && !RectIntersect(&r, r, *clip))
        return;
    // Start of the shown cell plus the part cut off: column 2 of 40-pixel frames with 5 columns
    // clipped starts at 85.
    const int px = r.left - m_X + m_Column * m_FrameWidth;
    const int py = r.top - m_Y + m_Row * m_FrameHeight;
    if (px < 0 || py < 0 || px >= GetWidth() || py >= GetHeight())
        return;
    Blit(dest, r.left, r.top, r.Width(), r.Height(), px, py, m_ColourKey);
}

bool CFramedSprite::HitTest(int32_t x, int32_t y) const {
    if (!Inside(x, m_X, m_FrameWidth) || !Inside(y, m_Y, m_FrameHeight))
        return false;
    ColourValue colour = 0;
    return GetPixel(x - m_X + m_Column * m_FrameWidth, y - m_Y + m_Row * m_FrameHeight, &colour) &&
           colour != m_ColourKey;
}

bool CFramedSprite::SetRows(int32_t rows) {
    if (rows < 1) {
        WriteLog("Invalid number of rows");
        return false;
    }
    // The remainder is dropped: a sheet 100 high in 3 rows has frames of 33, and its last line is
    // not shown. The members change only after the checks, so a refused count keeps the old grid;
    // the row goes back to 0 because the old one may not exist in the new grid.
    const int32_t height = GetHeight() / rows;
    if (height < 1) {
        WriteLog("Can't make them that small");
        return false;
    }
    m_Rows = rows;
    m_Row = 0;
    m_FrameHeight = height;
    return true;
}

bool CFramedSprite::SetColumns(int32_t columns) {
    if (columns < 1)
        return false;
    const int32_t width = GetWidth() / columns;
    if (width < 1) {
        WriteLog("Can't make them that small");
        return false;
    }
    m_Columns = columns;
    m_Column = 0;
    m_FrameWidth = width;
    return true;
}

// False means either an index outside the grid, which is logged, or a frame that is already shown,
// which is not.
bool CFramedSprite::ChangeFrame(int32_t& field, int32_t value, int32_t count, const char* invalid) {
    if (value < 0 || value >= count) {
        WriteLog("%s", invalid);
        return false;
    }
    if (value == field)
        return false;
    field = value;
    // One rectangle is enough, since the frames are equally large and the place does not change.
    if (m_Observer != nullptr) {
        Rect r;
        GetRect(&r);
        Notify(SPRITE_FRAME_CHANGED, &r, nullptr);
    }
    return true;
}

bool CFramedSprite::SetRow(int32_t row) {
    return ChangeFrame(m_Row, row, m_Rows, "Invalid row");
}

bool CFramedSprite::SetColumn(int32_t column) {
    return ChangeFrame(m_Column, column, m_Columns, "Invalid column");
}
