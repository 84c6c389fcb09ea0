#include "app/AlbumFileCommands.h"

#include "album/AlbumBackup.h"
#include "app/ChildAlbums.h"
#include "app/ParentsCorner.h"
#include "app/ParentsWindow.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "base/Words.h"
#include "files/FileManager.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

// Room for a long path: the file windows may give one past MAX_PATH.
constexpr size_t PATH_ROOM = 32768;

int Tell(HWND window, const std::string& english, const std::string& file, UINT type) {
    const std::wstring text = WideFromUtf8(WordsWith(english, {{"file", file}}));
    return MessageBoxW(window, text.c_str(), PARENTS_WINDOW_TITLE, type);
}

// "Album files (*.zip)", then its pattern, the list's two strings each ended by a NUL.
std::wstring Filter() {
    const std::wstring name = WideFromUtf8(Words(ALBUM_FILES_WORDS)) + L" (*.zip)";
    return name + L'\0' + L"*.zip" + L'\0' + L'\0';
}

// The file the parent chose, as UTF-8; empty when they chose none.
std::string Chosen(HWND window, bool saving) {
    std::vector<wchar_t> path(PATH_ROOM, L'\0');
    if (saving) {
        // Today's date in the name, so that files saved on other days sit side by side.
        SYSTEMTIME today = {};
        GetLocalTime(&today);
        swprintf(path.data(), path.size(), L"%ls %04u-%02u-%02u.zip",
                 WideFromUtf8(ALBUM_FILE_FIRST_NAME).c_str(), today.wYear, today.wMonth,
                 today.wDay);
    }
    const std::wstring filter = Filter();
    // A parent's own files are kept in Documents: the windows start there, not in the
    // program's folder.
    wchar_t documents[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
    OPENFILENAMEW ask = {};
    ask.lpstrInitialDir = documents[0] != L'\0' ? documents : nullptr;
    ask.lStructSize = sizeof(ask);
    ask.hwndOwner = window;
    ask.lpstrFilter = filter.c_str();
    ask.lpstrFile = path.data();
    ask.nMaxFile = static_cast<DWORD>(path.size());
    ask.lpstrDefExt = L"zip";
    // The album's own files are found from the folder it started in: that stays current.
    ask.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = saving ? GetSaveFileNameW(&ask) : GetOpenFileNameW(&ask);
    if (chosen == FALSE) {
        const DWORD error = CommDlgExtendedError();
        if (error != 0)
            WriteLog("AlbumFileCommands: the file window failed (%lu)", error);
        return std::string();
    }
    return Utf8FromWide(std::wstring(path.data()));
}

AlbumFolders Folders(const std::string& settingsPath) {
    AlbumFolders folders;
    folders.albumsFolder = AlbumsFolder();
    folders.settingsPath = settingsPath;
    return folders;
}

} // namespace

void SaveAlbumToFile(HWND window, const CParentsCorner& corner) {
    const std::string path = Chosen(window, true);
    if (path.empty())
        return;
    const AlbumFileFault fault = SaveAlbumFile(Folders(corner.FilePath()), path);
    Tell(window, AlbumFileOutcome(false, fault), path,
         fault == AlbumFileFault::NONE ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}

void OpenAlbumFromFile(HWND window, ChildAlbum& album, CParentsCorner& corner) {
    const bool running = GetWindow(window, GW_OWNER) != nullptr || album.open;
    const std::string refusal = AlbumFileRefusal(running, corner.Get().locked);
    if (!refusal.empty()) {
        Tell(window, refusal, std::string(), MB_ICONINFORMATION);
        return;
    }
    const std::string path = Chosen(window, false);
    if (path.empty())
        return;
    // A file that would be refused is refused before the question.
    const AlbumFileFault fault = CheckAlbumFile(path);
    if (fault != AlbumFileFault::NONE) {
        Tell(window, AlbumFileOutcome(true, fault), path, MB_ICONEXCLAMATION);
        return;
    }
    if (Tell(window, OPEN_ALBUM_FILE_QUESTION, path, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES)
        return;
    const AlbumFileOpened opened = OpenAlbumFile(Folders(corner.FilePath()), path);
    // The children and the settings are the file's now, whatever came of it.
    PlaceAlbums(album, Utf8FromWide(GetCommandLineW()));
    corner.Load(CFileManager::MakeFullPath(""), nullptr);
    Tell(window, AlbumFileOutcome(true, opened.fault), opened.keptAs,
         opened.fault == AlbumFileFault::NONE ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}
