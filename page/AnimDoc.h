#pragma once
// The page the child works on: one background and the sprites over it (the four corners and
// the stickers), saved to the page's file and read back from it.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "render/Image24.h"
#include "render/SpriteList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPageView;
class StickersUsed;

class CAnimDocBase {
  public:
    CAnimDocBase();
    virtual ~CAnimDocBase();
    CAnimDocBase(const CAnimDocBase&) = delete;
    CAnimDocBase& operator=(const CAnimDocBase&) = delete;

    // Deletes every sprite and the background.
    virtual void DeleteContents();
    // A blank 320 by 240 background; 1.
    virtual int NewDocument(void* mainWindow);

    // Links the view and makes it the sprite list's redraw target.
    void SetView(CPageView* view);
    CPageView* GetView() const { return m_View; }

    // Takes ownership of image (when not null), clears the sprites and lets the view make its
    // buffer; 1 when the view made it.
    int SetBackground(void* mainWindow, CImage24* image);
    // False when the image could not be loaded: then background and sprites are unchanged.
    bool SetBackgroundFromFile(void* mainWindow, const char* relativeName);
    void ClearSprites();
    // A sticker at (x, y), depth 10, added to the list; null when its picture fails to load.
    CSprite* CreateSprite(const char* relativeName, int32_t stickerIndex, int32_t x, int32_t y);
    // A corner frame added to the list; null when its picture fails to load. The picture is
    // taken from samePicture when given (the corners share one file), else read from the file.
    CSprite* AddFramedSprite(const CornerRecord& record, const CImage24* samePicture = nullptr);

    CImage24* GetBackground() const { return m_Background.get(); }
    CSpriteList& GetSprites() { return m_Sprites; }

  protected:
    std::unique_ptr<CImage24> m_Background;
    CSpriteList m_Sprites;
    CPageView* m_View = nullptr;
    int32_t m_NextSerial = 0;
};

class CAnimDoc : public CAnimDocBase {
  public:
    // Loads the background and adds the corners (corners null: none). A page whose
    // background fails shows no stickers and its file is left alone until it sets up.
    void SetupPage(void* mainWindow, const char* backgroundName, const CornerRecord* corners);
    // 1 when the file's header was right, 0 otherwise. The records that cannot be shown are skipped
    // (logged); a damaged file is kept aside before the page is saved over it, and page
    // `page` is held as it is when no complete copy could be kept.
    int ReadSprites(const std::string& fullPath, int32_t page = -1);
    // The stickers, bottom-most first; 1 when the file was written completely.
    int WriteSprites(const std::string& fullPath);
    // The current page's file; nothing when the page did not set up, or when the file
    // already holds exactly these stickers. False when the page could not be written (the
    // file on the disk is then as it was).
    bool SavePage();
    // Reads the current page's file; the stickers on it count as used from then on (the
    // registry is written when it did not count one: a page file copied in while the album
    // runs brings its stickers with it).
    void LoadPage();
    // Whether another sticker on the page shows the same sticker as `sticker`.
    bool HoldsOtherCopy(const CSprite* sticker);
    // Sets the current page up again and loads it from its file, saving nothing first.
    void ReloadPage();
    // 0 previous, 1 next, anything else the same page: save, step, set up, load. The result
    // of the save.
    bool ChangePage(int direction);
    // Straight to page of the album (another number is the first page): save, set up, load.
    // The result of the save.
    bool TurnTo(int page);

    // Whether the current page's background loaded, so its stickers belong to it.
    bool IsPageSetUp() const { return m_PageSetUp; }
    // The main window that ChangePage hands to SetupPage; the last one SetupPage was given.
    void SetMainWindow(void* mainWindow) { m_MainWindow = mainWindow; }
    // The album's pages: how many, and the one shown.
    CAlbumPages& Pages() { return m_Pages; }
    const CAlbumPages& Pages() const { return m_Pages; }
    // The album's registry, which a page read brings up to date; set once at start-up.
    void SetRegistry(StickersUsed* registry) { m_Registry = registry; }

  private:
    // Marks every sticker on the page used in the registry.
    void CountStickersAsUsed();
    // The stickers' records, bottom-most first, as the page file holds them.
    std::vector<PageRecord> StickerRecords();

    void* m_MainWindow = nullptr;
    StickersUsed* m_Registry = nullptr;
    CAlbumPages m_Pages;
    bool m_PageSetUp = false;
    // A held page's stickers as they were read: what its save may find without writing.
    std::vector<PageRecord> m_HeldRecords;
};
