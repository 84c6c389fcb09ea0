#include "page/AnimDoc.h"

#include "album/AlbumPages.h"
#include "album/PageFile.h"
#include "album/StickersUsed.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "page/PageView.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <memory>
#include <tuple>

namespace {
// The same stickers at the same places, whatever their depths: a carry that came to nothing
// renumbers the depths, and changes nothing a held page would have to keep.
bool SameStickers(std::vector<PageRecord> a, std::vector<PageRecord> b) {
    const auto key = [](const PageRecord& r) {
        return std::make_tuple(r.stickerIndex, r.x, r.y, r.flipped);
    };
    const auto before = [&](const PageRecord& l, const PageRecord& r) { return key(l) < key(r); };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const PageRecord& l, const PageRecord& r) { return key(l) == key(r); });
}
} // namespace

CAnimDocBase::CAnimDocBase() = default;

CAnimDocBase::~CAnimDocBase() {
    // The sprites go first: none may outlive the picture the view composes them over.
    m_Sprites.Clear();
    m_Background.reset();
}

void CAnimDocBase::DeleteContents() {
    m_Sprites.Clear();
    m_Background.reset();
}

int CAnimDocBase::NewDocument(void* mainWindow) {
    m_Sprites.SetRedrawTarget(m_View != nullptr ? m_View->GetUpdateTarget() : nullptr);
    SetBackground(mainWindow, new CImage24(320, 240));
    return 1;
}

void CAnimDocBase::SetView(CPageView* view) {
    m_View = view;
    m_Sprites.SetRedrawTarget(view != nullptr ? view->GetUpdateTarget() : nullptr);
}

int CAnimDocBase::SetBackground(void* mainWindow, CImage24* image) {
    if (image == nullptr)
        return 0;
    ClearSprites();
    m_Background.reset(image);
    if (m_View == nullptr) {
        WriteLog("CAnimView not available in CAnimDocBase::SetBackground");
        return 0;
    }
    return m_View->NewBackground(mainWindow, image);
}

bool CAnimDocBase::SetBackgroundFromFile(void* mainWindow, const char* relativeName) {
    auto image = std::make_unique<CImage24>(32, 32);
    if (!image->LoadFromFileName(relativeName))
        return false;
    SetBackground(mainWindow, image.release());
    return true;
}

void CAnimDocBase::ClearSprites() {
    m_Sprites.Clear();
}

CSprite* CAnimDocBase::CreateSprite(const char* relativeName, int32_t stickerIndex, int32_t x,
                                    int32_t y) {
    auto sprite = std::make_unique<CSprite>(m_NextSerial++, stickerIndex, x, y);
    if (!sprite->Load(relativeName))
        return nullptr;
    CSprite* added = sprite.release();
    m_Sprites.Add(added);
    if (m_View != nullptr)
        m_View->OnSpriteAdded(added);
    return added;
}

CSprite* CAnimDocBase::AddFramedSprite(const CornerRecord& record, const CImage24* samePicture) {
    auto sprite = std::make_unique<CFramedSprite>(m_NextSerial++, 0);
    if (samePicture != nullptr) {
        if (!sprite->Create(samePicture->GetWidth(), samePicture->GetHeight()))
            return nullptr;
        samePicture->Blit(sprite.get(), 0, 0, samePicture->GetWidth(), samePicture->GetHeight(), 0,
                          0, NoColourKey);
        sprite->ResetColourKey();
    } else if (!sprite->Load(record.imageName)) {
        return nullptr;
    }
    sprite->SetColumns(record.columns);
    sprite->SetRows(record.rows);
    sprite->SetColumn(record.column);
    sprite->SetRow(record.row);
    sprite->SetPosition(record.x, record.y);
    sprite->SetDepth(record.depth);
    CSprite* added = sprite.release();
    m_Sprites.Add(added);
    if (m_View != nullptr)
        m_View->OnSpriteAdded(added);
    return added;
}

void CAnimDoc::SetupPage(void* mainWindow, const char* backgroundName,
                         const CornerRecord* corners) {
    m_MainWindow = mainWindow;
    m_PageSetUp = SetBackgroundFromFile(mainWindow, backgroundName);
    if (!m_PageSetUp) {
        // The sprites on screen belong to the page that was left; keeping them would let the
        // next save write them into this page's file.
        Rect whole;
        if (m_Background != nullptr) {
            m_Background->GetRect(&whole);
            m_Sprites.AddUpdateRect(whole);
        }
        ClearSprites();
    }
    if (corners == nullptr)
        return;
    // The four corners are frames of one picture: it is read once.
    const CSprite* loaded = nullptr;
    for (int i = 0; i < 4; ++i) {
        const bool same =
            loaded != nullptr && std::strcmp(corners[i].imageName, corners[i - 1].imageName) == 0;
        CSprite* added = AddFramedSprite(corners[i], same ? loaded : nullptr);
        if (!same)
            loaded = added;
    }
}

int CAnimDoc::WriteSprites(const std::string& fullPath) {
    return WritePageFile(fullPath, StickerRecords()) ? 1 : 0;
}

int CAnimDoc::ReadSprites(const std::string& fullPath, int32_t page) {
    const PageFileContent content = ReadPageFile(fullPath);
    if (content.state == PageFileState::DAMAGED && !m_Pages.Held().IsHeld(page)) {
        // What could not be read stays on the disk in a complete copy; only then is the page
        // replaced with what reads of it, so a crash in between still finds the damaged file.
        // Without a copy the page is held as it is for the rest of the run.
        if (KeepDamagedPageAside(fullPath).empty()) {
            WriteLog("CAnimDoc::ReadSprites: %s could not be kept aside, the page stays as it is",
                     fullPath.c_str());
            m_Pages.Held().Hold(page);
        } else if (!WritePageFile(fullPath, content.records)) {
            WriteLog("CAnimDoc::ReadSprites: %s could not be repaired", fullPath.c_str());
        }
    }
    for (const PageRecord& record : content.records) {
        CSprite* sprite = CreateSprite(StickerSpriteFileNames[record.stickerIndex],
                                       record.stickerIndex, record.x, record.y);
        if (sprite != nullptr)
            sprite->SetFlipped(record.flipped != 0);
    }
    m_HeldRecords = m_Pages.Held().IsHeld(page) ? StickerRecords() : std::vector<PageRecord>();
    return content.headerRight ? 1 : 0;
}

std::vector<PageRecord> CAnimDoc::StickerRecords() {
    std::vector<PageRecord> records;
    for (CSprite* s = m_Sprites.Last(); s != nullptr; s = m_Sprites.Previous())
        if (s->GetDepth() > SPRITE_MAX_FIXED_DEPTH)
            records.push_back(PageRecord{s->GetGraphicIndex(), s->GetX(), s->GetY(), s->GetDepth(),
                                         s->GetFlipped() ? 1 : 0});
    return records;
}

bool CAnimDoc::SavePage() {
    if (!m_PageSetUp)
        return true;
    // A held page is never written: the page as it was read needs no save, anything new on
    // it is refused.
    if (m_Pages.Held().IsHeld(m_Pages.Current()))
        return SameStickers(StickerRecords(), m_HeldRecords);
    const std::string path = CFileManager::MakeFullPath(PageFileNames[m_Pages.Current()]);
    // Every page turn saves the page it leaves; reading back a few bytes costs far less than
    // a write that goes through to the disk.
    if (PageFileHolds(path, StickerRecords()))
        return true;
    return WriteSprites(path) == 1;
}

void CAnimDoc::LoadPage() {
    const char* name = PageFileNames[m_Pages.Current()];
    WriteLog("%s", name);
    if (!m_PageSetUp)
        return;
    ReadSprites(CFileManager::MakeFullPath(name), m_Pages.Current());
    CountStickersAsUsed();
}

void CAnimDoc::CountStickersAsUsed() {
    std::bitset<NUMBEROFSTICKERGRAPHICS> onPage;
    for (CSprite* s = m_Sprites.Last(); s != nullptr; s = m_Sprites.Previous())
        if (s->GetDepth() > SPRITE_MAX_FIXED_DEPTH && IsValidStickerIndex(s->GetGraphicIndex()))
            onPage.set(static_cast<size_t>(s->GetGraphicIndex()));
    // Not one of the album's assertion sites: without a registry there is nothing to count.
    StickersUsed* stickersUsed = m_Registry;
    if (stickersUsed == nullptr)
        return;
    const int32_t marked = stickersUsed->MarkUsed(onPage);
    if (marked > 0)
        WriteLog("CAnimDoc::LoadPage: %i stickers lie on the page but were free, now used",
                 static_cast<int>(marked));
}

bool CAnimDoc::HoldsOtherCopy(const CSprite* sticker) {
    if (sticker == nullptr)
        return false;
    for (CSprite* s = m_Sprites.Last(); s != nullptr; s = m_Sprites.Previous())
        if (s != sticker && s->GetDepth() > SPRITE_MAX_FIXED_DEPTH &&
            s->GetGraphicIndex() == sticker->GetGraphicIndex())
            return true;
    return false;
}

void CAnimDoc::ReloadPage() {
    SetupPage(m_MainWindow, PageBackgroundFileNames[m_Pages.Current()], PageCornerRecords.data());
    LoadPage();
}

bool CAnimDoc::TurnTo(int page) {
    const bool saved = SavePage();
    m_Pages.SetCurrent(page);
    ReloadPage();
    return saved;
}

bool CAnimDoc::ChangePage(int direction) {
    const bool saved = SavePage();
    if (direction == 1)
        m_Pages.Next();
    else if (direction == 0)
        m_Pages.Previous();
    ReloadPage();
    return saved;
}
