#include "app/ChildAlbums.h"

#include "album/AlbumBackup.h"
#include "album/Catalogue.h"
#include "album/ChildShelf.h"
#include "album/Initialization.h"
#include "album/ParentSettings.h"
#include "base/CommandLine.h"
#include "base/KernelHandles.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/Serializer.h"
#include "render/AlbumScreen.h"
#include "render/ChildButtonPlaces.h"
#include "render/ChildIcon.h"
#include "render/Image24.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

const char* const CHILD_SWITCH = "/child";
const char* const PROBE_NAME = "\\pastelle2-probe.tmp";
const char* const ROAMING_NAME = "\\Pastelle 2";
const char* const ALBUMS_FOLDER = "\\albums";

// Where the albums are kept, which children there are and where each child's album lies:
// chosen at start from the place and the settings beside the program, which every album of
// the process shares.
std::string g_AlbumsFolder;
CChildShelf g_Shelf;

std::string Lower(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Whether a file can really be made and removed in the folder: the folder's read-only mark
// says nothing about a share's rights or a medium that cannot be written.
bool FolderWritable(const std::string& folder) {
    const std::wstring probe = WideFromUtf8(folder + CFileManager::NativeName(PROBE_NAME));
    CKernelHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (!file.IsOpen())
        return false;
    DWORD written = 0;
    const bool wrote = WriteFile(file.Get(), "P2", 2, &written, nullptr) != 0 && written == 2;
    file.Close(); // unshared: the file cannot be removed while it is open
    const bool removed = DeleteFileW(probe.c_str()) != 0;
    return wrote && removed;
}

std::string RoamingFolder() {
    wchar_t buffer[MAX_PATH * 2] = {};
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, MAX_PATH * 2);
    if (length == 0 || length >= MAX_PATH * 2)
        return std::string();
    return Utf8FromWide(buffer, static_cast<size_t>(length)) + ROAMING_NAME;
}

// What a child would lose: an empty save002, which every start makes, is no album.
bool HasAlbum(const std::string& folder) {
    return CFileManager::PathExists(folder + CFileManager::NativeName(StickersUsedFileName)) ||
           CFileManager::PathExists(folder + CFileManager::NativeName("\\save002\\cleared")) ||
           CFileManager::PathExists(folder +
                                    CFileManager::NativeName(CInitialization::FILE_NAME)) ||
           CFileManager::PathExists(folder + CFileManager::NativeName(ALBUMS_FOLDER));
}

// The albums beside the program go along to the roaming folder; what is there already stays.
void CopyAlbums(const std::string& from, const std::string& to) {
    const char* const names[] = {"\\save002", CInitialization::FILE_NAME, ALBUMS_FOLDER};
    for (const char* name : names) {
        const std::string source = from + CFileManager::NativeName(name);
        if (!CFileManager::PathExists(source))
            continue;
        std::error_code error;
        std::filesystem::copy(
            FileSystemPath(source), FileSystemPath(to + CFileManager::NativeName(name)),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
            error);
        WriteLog("PlaceAlbums: %s copied %s", source.c_str(), error ? "only in part" : "whole");
    }
}

std::string AskedChild(const std::string& commandLine) {
    const std::vector<std::string> words = CommandLineWords(commandLine);
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        if (Lower(words[i]) == CHILD_SWITCH)
            return words[i + 1];
    }
    return std::string();
}

void Fill(CImage24& image, ColourValue colour, int inset) {
    for (int y = inset; y < image.GetHeight() - inset; ++y) {
        for (int x = inset; x < image.GetWidth() - inset; ++x)
            image.SetPixel(x, y, colour);
    }
}

// A name from the command line in a log line: letters as they are, anything else as '?'.
std::string Printable(const std::string& text) {
    std::string shown = text.substr(0, 40);
    for (char& letter : shown) {
        if (static_cast<unsigned char>(letter) < 0x20 || static_cast<unsigned char>(letter) > 0x7E)
            letter = '?';
    }
    return shown;
}

} // namespace

void PlaceAlbums(ChildAlbum& album, const std::string& commandLine) {
    const std::string start = CFileManager::GetStartDirectory();
    const std::string roaming = RoamingFolder();
    AlbumPlaceFacts facts;
    facts.programFolderWritable = FolderWritable(start);
    facts.roamingKnown = !roaming.empty();
    facts.albumBesideProgram = HasAlbum(start);
    facts.albumInRoaming = facts.roamingKnown && HasAlbum(roaming);
    if (facts.albumInRoaming)
        facts.roamingOwner = ReadRoamingOwner(roaming, start);
    AlbumPlaceChoice choice = ChooseAlbumPlace(facts);
    if (choice.place == ALBUM_IN_ROAMING && !CFileManager::IsDirectory(roaming.c_str()) &&
        !CFileManager::MakeDirectory(roaming.c_str())) {
        WriteLog("PlaceAlbums: %s cannot be made", roaming.c_str());
        choice = AlbumPlaceChoice();
    }
    if (choice.claimRoaming && !ClaimRoamingFolder(roaming, start))
        WriteLog("PlaceAlbums: %s cannot be marked as this copy's", roaming.c_str());
    if (choice.copyFromBeside)
        CopyAlbums(start, roaming);
    g_AlbumsFolder = choice.place == ALBUM_IN_ROAMING ? roaming : start;
    if (LogWithAlbums(facts, choice))
        SetLogFile(g_AlbumsFolder + CFileManager::NativeName("\\log.txt"));
    WriteLog("PlaceAlbums: the albums are kept in %s", g_AlbumsFolder.c_str());
    // An album file's opening cut short is undone before anything of the album is read.
    SettleAlbumFileOpening(
        {g_AlbumsFolder, start + CFileManager::NativeName(ParentSettings::FILE_NAME)});
    g_Shelf.Load(g_AlbumsFolder, start + CFileManager::NativeName(ParentSettings::FILE_NAME));
    g_Shelf.Settle();
    const std::vector<std::string>& children = g_Shelf.Children();
    const std::string asked = AskedChild(commandLine);
    const size_t child = ChildByName(children, asked);
    // A name that is no child's gets the title's choice: it never names a folder.
    if (!asked.empty() && child == NO_CHILD)
        WriteLog("PlaceAlbums: \"%s\" is no child of the album; the title lets the child choose",
                 Printable(asked).c_str());
    OpenChildAlbum(album, child == NO_CHILD ? 0 : child);
    album.choicePending = children.size() >= 2 && child == NO_CHILD;
}

const std::vector<std::string>& ChildrenOfAlbum() {
    return g_Shelf.Children();
}

const CChildShelf& ChildShelf() {
    return g_Shelf;
}

CutShortRemoval TakeCutShortRemoval() {
    return g_Shelf.TakeCutShort();
}

const std::string& AlbumsFolder() {
    return g_AlbumsFolder;
}

void OpenChildAlbum(ChildAlbum& album, size_t child) {
    const std::vector<std::string>& children = g_Shelf.Children();
    album.child = child < children.size() ? child : 0;
    album.choicePending = false;
    const std::string name = children.empty() ? std::string() : children[album.child];
    const std::string folder = g_Shelf.FolderOf(name);
    if (folder != g_AlbumsFolder) {
        const std::string albums = g_AlbumsFolder + CFileManager::NativeName(ALBUMS_FOLDER);
        CFileManager::CheckForAndCreateDirectory(albums.c_str());
        CFileManager::CheckForAndCreateDirectory(folder.c_str());
    }
    // One album beside the program keeps today's paths exactly.
    CFileManager::SetAlbumDirectory(folder == CFileManager::GetStartDirectory() ? std::string()
                                                                                : folder);
    if (folder != CFileManager::GetStartDirectory())
        CFileManager::CheckForAndCreateDirectory(CFileManager::MakeFullPath("\\save002").c_str());
    WriteLog("OpenChildAlbum: %s in %s", name.empty() ? "the album" : name.c_str(), folder.c_str());
}

bool IsChildButton(int id) {
    return id >= IDM_CHILD1 && id <= IDM_CHILD_LAST;
}

void CChildButtons::Create(HWND window) {
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    const size_t count =
        ChildrenOfAlbum().size() < MAX_CHILDREN ? ChildrenOfAlbum().size() : MAX_CHILDREN;
    for (size_t child = 0; child < count; ++child) {
        const Rect place = ChildButtonPlace(child, count);
        const int id = IDM_CHILD1 + static_cast<int>(child);
        // Made at its place on the screen, so that nothing has to move it after.
        const RECT at = AlbumChildPlace(window, place);
        m_Windows[child] = CreateWindowExA(
            0, "button", ChildrenOfAlbum()[child].c_str(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
            at.left, at.top, at.right, at.bottom, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        PlaceAlbumWindow(m_Windows[child], place);
    }
}

void CChildButtons::Destroy() {
    for (size_t child = 0; child < MAX_CHILDREN; ++child) {
        if (m_Windows[child] != nullptr)
            DestroyWindow(m_Windows[child]);
        m_Windows[child] = nullptr;
        m_Pictures[child].reset();
    }
}

void CChildButtons::Draw(const DRAWITEMSTRUCT* item, int id) {
    const size_t child = static_cast<size_t>(id - IDM_CHILD1);
    if (item == nullptr || child >= ChildrenOfAlbum().size() || child >= MAX_CHILDREN)
        return;
    const ChildPicture* picture = FindChildPicture(ChildrenOfAlbum()[child]);
    if (picture == nullptr)
        return;
    if (m_Pictures[child] == nullptr) {
        m_Pictures[child] = std::make_unique<CImage24>();
        if (!m_Pictures[child]->LoadFromFileName(
                StickerSpriteFileNames[static_cast<size_t>(picture->sticker)]))
            WriteLog("DrawChildButton: no picture for %s", picture->name);
    }
    // Every button of the row is one square, drawn at the album's own size.
    const int size = ChildButtonSize(
        ChildrenOfAlbum().size() < MAX_CHILDREN ? ChildrenOfAlbum().size() : MAX_CHILDREN);
    if (size <= 0)
        return;
    CImage24 face(size, size);
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    // A frame and a pastel card; pressed, the card darkens and the picture sinks a little.
    Fill(face, 0x00604878, 0);
    Fill(face, pressed ? 0x00D8C0E8 : 0x00F4E8FF, 5);
    const CImage24& sticker = *m_Pictures[child];
    const int sink = pressed ? 3 : 0;
    sticker.Blit(&face, (size - sticker.GetWidth()) / 2 + sink,
                 (size - sticker.GetHeight()) / 2 + sink, sticker.GetWidth(), sticker.GetHeight(),
                 0, 0, MAGENTA_COLOUR_KEY);
    SetDIBitsToDevice(item->hDC, item->rcItem.left, item->rcItem.top, static_cast<DWORD>(size),
                      static_cast<DWORD>(size), 0, 0, 0, static_cast<UINT>(size), face.GetPixels(),
                      reinterpret_cast<const BITMAPINFO*>(face.GetHeader()), DIB_RGB_COLORS);
}

namespace {

std::string Under(const std::string& folder, const std::string& relative) {
    return folder + CFileManager::NativeName(relative.c_str());
}

// The parents' window's words for what came of a change.
std::wstring ChangeWords(ChildChange change) {
    switch (change) {
    case ChildChange::DONE:
        return std::wstring();
    case ChildChange::NO_SUCH_PICTURE:
        return L"The album has no such picture.";
    case ChildChange::PICTURE_TAKEN:
        return L"A child wears this picture already.";
    case ChildChange::TOO_MANY:
        return L"The album keeps six children's albums at most.";
    case ChildChange::LAST_CHILD:
        return L"With one child there is one album: it stays.";
    case ChildChange::FOLDER_NOT_WRITTEN:
        return L"Nothing was changed: the albums' folder cannot be written.";
    case ChildChange::NOT_KEPT_ASIDE:
        return L"Nothing was changed: the album could not be kept aside, its folder cannot be "
               L"written.";
    case ChildChange::SETTINGS_NOT_WRITTEN:
        return L"Nothing was changed: the settings file cannot be written.";
    case ChildChange::NOT_BROUGHT_BACK:
        return L"Nothing was changed: the kept album could not be brought back, its folder "
               L"cannot be written.";
    }
    return std::wstring();
}

// The album a child has open cannot change under them.
bool OpenNow(const ChildAlbum& open, size_t child, std::wstring& why) {
    if (!open.open || child != open.child)
        return false;
    why = L"This child's album is open now. Close the album first.";
    return true;
}

// An album not opened yet follows its child's folder, made again where it has gone.
void FollowFolder(ChildAlbum& open, bool choosing) {
    OpenChildAlbum(open, open.child);
    open.choicePending = choosing;
}

} // namespace

bool AddChild(const std::string& name, bool bringBack, std::wstring& why) {
    const ChildChange change = g_Shelf.Add(name, bringBack);
    why = ChangeWords(change);
    if (change == ChildChange::DONE && !g_Shelf.SettingsKeptAside().empty())
        why = WideFromUtf8(KeptAsideNotice(g_Shelf.SettingsKeptAside()));
    return change == ChildChange::DONE;
}

bool RemoveChild(ChildAlbum& open, size_t child, std::wstring& why) {
    const std::vector<std::string>& children = g_Shelf.Children();
    if (child >= children.size() || children.size() < 2) {
        why = ChangeWords(ChildChange::LAST_CHILD);
        return false;
    }
    if (OpenNow(open, child, why))
        return false;
    const ChildChange change = g_Shelf.Remove(child);
    why = ChangeWords(change);
    if (change != ChildChange::DONE)
        return false;
    if (!g_Shelf.SettingsKeptAside().empty())
        why = WideFromUtf8(KeptAsideNotice(g_Shelf.SettingsKeptAside()));
    if (open.child > child)
        --open.child;
    // An album not opened yet follows its child's folder: the removed child's one has gone
    // aside, and a later child's place in the line has moved.
    if (!open.open)
        FollowFolder(open, open.choicePending && g_Shelf.Children().size() >= 2);
    return true;
}

bool AfreshChild(ChildAlbum& open, size_t child, std::wstring& why) {
    why.clear();
    if (child >= g_Shelf.Children().size())
        return false;
    if (OpenNow(open, child, why))
        return false;
    const ChildChange change = g_Shelf.Afresh(child);
    why = ChangeWords(change);
    if (change != ChildChange::DONE)
        return false;
    if (!open.open && child == open.child)
        FollowFolder(open, open.choicePending);
    return true;
}

void OpenAlbumsFolder() {
    std::wstring line = L"explorer.exe \"" + WideFromUtf8(g_AlbumsFolder) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const bool started = CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &process) != 0;
    // Nothing waits for the explorer: its handles go at once.
    const CKernelHandle explorer(process.hProcess);
    const CKernelHandle thread(process.hThread);
    if (!started)
        WriteLog("OpenAlbumsFolder: explorer does not start");
}

namespace {

// The child's picture as an icon file in "<albums>\icons\NAME.ico"; empty when it cannot be
// made.
std::string WriteChildIcon(const ChildPicture& picture) {
    CImage24 sticker;
    if (!sticker.LoadFromFileName(StickerSpriteFileNames[static_cast<size_t>(picture.sticker)]))
        return std::string();
    const std::vector<uint8_t> bytes = ChildIconFile(sticker, MAGENTA_COLOUR_KEY);
    if (bytes.empty())
        return std::string();
    const std::string folder = Under(g_AlbumsFolder, "\\icons");
    CFileManager::CheckForAndCreateDirectory(folder.c_str());
    const std::string path = Under(folder, "\\" + std::string(picture.name) + ".ico");
    try {
        Serializer out(path);
        if (!out.Write(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            return std::string();
        out.Commit();
    } catch (...) {
        return std::string();
    }
    return path;
}

} // namespace

bool MakeChildShortcut(size_t child, std::wstring& why) {
    const ChildPicture* picture =
        child < ChildrenOfAlbum().size() ? FindChildPicture(ChildrenOfAlbum()[child]) : nullptr;
    if (picture == nullptr) {
        why = L"Choose a child first.";
        return false;
    }
    const std::string icon = WriteChildIcon(*picture);
    wchar_t desktop[MAX_PATH] = {};
    wchar_t program[MAX_PATH * 2] = {};
    const DWORD programLength = GetModuleFileNameW(nullptr, program, MAX_PATH * 2);
    if (icon.empty() || programLength == 0 || programLength >= MAX_PATH * 2 ||
        FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop))) {
        why = L"The shortcut could not be made: the picture or the desktop cannot be written.";
        return false;
    }
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    bool made = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        const std::wstring arguments = L"/child " + WideFromUtf8(picture->name);
        link->SetPath(program);
        link->SetArguments(arguments.c_str());
        // The album finds its pictures and settings in the folder it starts in.
        link->SetWorkingDirectory(WideFromUtf8(CFileManager::GetStartDirectory()).c_str());
        link->SetIconLocation(WideFromUtf8(icon).c_str(), 0);
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            const std::wstring path =
                std::wstring(desktop) + L"\\Pastelle 2 - " + WideFromUtf8(picture->name) + L".lnk";
            made = SUCCEEDED(file->Save(path.c_str(), TRUE));
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    WriteLog("MakeChildShortcut: %s %s", picture->name, made ? "made" : "failed");
    if (!made)
        why = L"The shortcut could not be made on the desktop.";
    return made;
}
