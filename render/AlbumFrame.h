#pragma once
// The whole 1024 x 768 album screen composed into a picture in memory, without a window: the
// title with its start button or its children's buttons, or the playing screen with its frame,
// counter, page label, buttons and marks, and the page with its stickers and cues. Every face
// without the Windows shell's drawing (the browser, the headless player) shows its album with
// it; where the shell draws the same, these are its pixels.
//
// What is shown is plain data (AlbumShown), filled by whoever knows the album's state; the
// composer only draws it. The pictures are the data set's and the resources' own files, read
// through CFileManager's start directory on first use and kept.

#include "album/Catalogue.h"
#include "base/Rect.h"
#include "render/ChildButtonFace.h"
#include "render/Image24.h"
#include "render/Sprite.h"
#include "render/TileChoice.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum AlbumFrameScreen { FRAME_TITLE, FRAME_PLAYING };

// A sticker on the page: its index, the top-left corner in page coordinates, mirrored or not.
struct FrameSticker {
    int32_t sticker = 0;
    int32_t x = 0, y = 0;
    bool flipped = false;
};

struct AlbumShown {
    AlbumFrameScreen screen = FRAME_TITLE;

    // The title: with no children, the start button in its look (FACE_STATE_UP or _PRESSED);
    // otherwise one button per child (their names, as the settings list them), each wearing
    // the child's picture.
    int32_t startLook = FACE_STATE_UP;
    std::vector<std::string> children;
    int32_t childPressed = -1; // the child's button held down, or -1

    // The playing screen's buttons: the sheet shown (0 to 7, its tab pressed), the looks
    // (FACE_STATE_*) of its sticker buttons and of the command buttons (IDM_QUIT order), and
    // the marks each wears.
    int32_t sheet = 0;
    std::array<int32_t, STICKERSPERSHEET> stickerLooks{};
    std::array<bool, STICKERSPERSHEET> stickerMarks{};
    std::array<bool, NUMBEROFSHEETS> sheetMarks{};
    std::array<int32_t, IDM_NEXTPAGE - IDM_QUIT + 1> commandLooks{};
    bool printDimmed = false;
    int32_t stickersLeft = NUMBEROFSTICKERGRAPHICS;

    // The page label: the page shown (from 0), its star once it is filled, and the way: the
    // page it leads to (-1 while it is not lit) and its glowing page button (IDM_PREVPAGE,
    // IDM_NEXTPAGE, or 0).
    int32_t page = 0;
    bool pageFilled = false;
    int32_t wayTarget = -1;
    int32_t wayButton = 0;

    // The page: its stickers from the back to the front. While homeLit, the front one hangs
    // close enough to its home to stick, and the home glows around it.
    std::vector<FrameSticker> stickers;
    bool homeLit = false;
    // Over the whole screen (album coordinates): a sticker flying back, drawn at flight's
    // size, and the reward's star at star's; -1 and an empty rectangle for none.
    int32_t flyingSticker = -1;
    Rect flight{};
    Rect star{};
    // The sparkles over a page just filled, this long after it was (-1: none).
    int32_t sparkleMs = -1;
};

// The frame's pixels as a canvas takes them: rows from the top, 4 bytes a pixel (red, green,
// blue, 255), into rgba of width * height * 4 bytes.
void FrameToRGBA(const CImage24& frame, uint8_t* rgba);

// The page label's star picture, as the album shows it; false when it cannot be read.
bool LoadPageStar(CImage24* out);

class CAlbumFrame {
  public:
    CAlbumFrame();
    ~CAlbumFrame();
    CAlbumFrame(const CAlbumFrame&) = delete;
    CAlbumFrame& operator=(const CAlbumFrame&) = delete;

    // Composes what is shown into frame, made SCREEN_WIDTH x SCREEN_HEIGHT when it is not.
    // False when a picture was missing (its place keeps whatever lay under it) or the frame
    // could not be made.
    bool Compose(const AlbumShown& shown, CImage24& frame);

  private:
    // A picture of the data set or the resources by its relative name; null when it cannot be
    // read (told once in the log).
    const CImage24* Picture(const char* relativeName);
    CSprite* StickerSprite(int32_t sticker);
    const CImage24* HomeGlow(int32_t sticker);
    const CImage24* StarPicture();

    bool DrawTile(CImage24& frame, const CTileTable& table, int32_t tile, int32_t x, int32_t y);
    bool DrawFace(CImage24& frame, const CTileTable& table, int32_t look, int32_t x, int32_t y);
    bool DrawMasked(CImage24& frame, const char* name, int32_t x, int32_t y);
    bool DrawScaled(CImage24& frame, const CImage24* picture, const Rect& at);

    bool ComposeTitle(const AlbumShown& shown, CImage24& frame);
    bool ComposePlaying(const AlbumShown& shown, CImage24& frame);
    bool ComposeLabel(const AlbumShown& shown, CImage24& frame);
    bool ComposeButtons(const AlbumShown& shown, CImage24& frame);
    bool ComposePageArea(const AlbumShown& shown, CImage24& frame);

    std::map<std::string, std::unique_ptr<CImage24>> m_Pictures;
    std::map<int32_t, std::unique_ptr<CSprite>> m_Stickers;
    std::map<int32_t, std::unique_ptr<CImage24>> m_Glows;
    std::array<std::unique_ptr<CFramedSprite>, 4> m_Corners;
    // The faces of the children's buttons, and the children they were made for.
    CChildButtonFaces m_ChildFaces;
    std::vector<std::string> m_FacesOf;
    std::unique_ptr<CImage24> m_Star;
    CImage24 m_Page;
};
