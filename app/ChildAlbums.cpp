/*
 * Holds the one shelf of children for the process and turns requests from the title and the
 * parents' window into calls on it. PlaceAlbums fills the shelf, so it has to run before anything
 * reads the children or the albums' folder. The title's buttons hang on one index: a child's place
 * in the list is also its slot in the window array and its distance from the first button id.
 * Reasons for a refusal come from the shelf as UTF-8 and leave here as wide text. The explorer and
 * the desktop shortcut are started or written through the system directly.
 */
#include "app/ChildAlbums.h"

#include "album/AlbumPlace.h"
#include "base/KernelHandles.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "files/FileManager.h"
#include "render/AlbumScreen.h"
#include "render/ChildButtonPlaces.h"
#include "render/ChildIcon.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

const char* const PROBE_NAME = "\\pastelle2-probe.tmp";
const char* const ROAMING_NAME = "\\Pastelle 2";

// Which children there are and where each child's album lies: chosen at start from the place
// and the settings beside the program, which every album of the process shares.
CChildShelf g_Shelf;

// Whether a file can really be made and removed in the folder: the folder's read-only mark
// says nothing about a share's rights or a medium that cannot be written.
bool FolderWritable(const std::string& folder) {
    const std::wstring probe = WideFromUtf8(folder + CFileManager::NativeName(PROBE_NAME));
    // CREATE_ALWAYS takes over a probe left behind by a run that was cut short, so a leftover does
    // not make the folder look unwritable.
    CKernelHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (!file.IsOpen())
        return false;
    DWORD written = 0;
    // Two bytes are really written because an empty file can often be made where there is no room
    // for data; a short write counts as a failure.
    const bool wrote = WriteFile(file.Get(), "P2", 2, &written, nullptr) != 0 && written == 2;
    file.Close(); // unshared: the file cannot be removed while it is open
    const bool removed = DeleteFileW(probe.c_str()) != 0;
    // A folder where files can be made but not removed counts as not writable.
    return wrote && removed;
}

std::string RoamingFolder() {
    wchar_t buffer[MAX_PATH * 2] = {};
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, MAX_PATH * 2);
    // The call returns 0 when the variable is missing, and the size it needs when the buffer is
    // too small. The buffer holds 520 characters, so a length of 520 or more means that it was not
    // filled. An empty result keeps the name from being added to no folder at all.
    if (length == 0 || length >= MAX_PATH * 2)
        return std::string();
    return Utf8FromWide(buffer, static_cast<size_t>(length)) + ROAMING_NAME;
}

} // namespace

// Gathers what the choice of place depends on and leaves the choice itself to PlaceChildAlbums.
// Each call writes and removes a probe file in the program's folder.
void PlaceAlbums(ChildAlbum& album, const std::string& commandLine) {
    AlbumSite site;
    site.programFolder = CFileManager::GetStartDirectory();
    site.roamingFolder = RoamingFolder();
    site.programFolderWritable = FolderWritable(site.programFolder);
    PlaceChildAlbums(g_Shelf, album, site, commandLine);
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
    return g_Shelf.AlbumsFolder();
}

void OpenChildAlbum(ChildAlbum& album, size_t child) {
    OpenChildAlbum(album, child, g_Shelf);
}

bool IsChildButton(int id) {
    return id >= IDM_CHILD1 && id <= IDM_CHILD_LAST;
}

// Gives the child at place n the id IDM_CHILD1 + n, so the third child has IDM_CHILD1 + 2, and
// Draw gets back to the child by subtracting. The count must stay within MAX_CHILDREN, the size of
// m_Windows. Destroy has to come before a second Create, which would overwrite the handles.
void CChildButtons::Create(HWND window) {
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    const size_t count = ChildButtonCount(ChildrenOfAlbum());
    for (size_t child = 0; child < count; ++child) {
        const Rect place = ChildButtonPlace(child, count);
        const int id = IDM_CHILD1 + static_cast<int>(child);
        // Made at its place on the screen, so that nothing has to move it after.
        const RECT at = AlbumChildPlace(window, place);
        // The right and bottom of `at` are passed as width and height, not as edges. For a child
        // window the menu argument is its control id.
        m_Windows[child] = CreateWindowExA(
            0, "button", ChildrenOfAlbum()[child].c_str(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
            at.left, at.top, at.right, at.bottom, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        PlaceAlbumWindow(m_Windows[child], place);
    }
}

// Slots that are null are passed over and the others are set to null, so it does no harm without a
// Create before it or when called twice.
void CChildButtons::Destroy() {
    for (HWND& button : m_Windows) {
        if (button != nullptr)
            DestroyWindow(button);
        button = nullptr;
    }
    m_Faces.Clear();
}

// The id must have passed IsChildButton: a smaller one would wrap to a huge index in the cast. The
// pixels are copied one to one, so the face has to come in the size it is shown at, and its width
// serves as its height too.
void CChildButtons::Draw(const DRAWITEMSTRUCT* item, int id) {
    if (item == nullptr)
        return;
    const std::unique_ptr<CImage24> face =
        m_Faces.Face(ChildrenOfAlbum(), static_cast<size_t>(id - IDM_CHILD1),
                     (item->itemState & ODS_SELECTED) != 0);
    if (face == nullptr)
        return;
    const DWORD side = static_cast<DWORD>(face->GetWidth());
    SetDIBitsToDevice(item->hDC, item->rcItem.left, item->rcItem.top, side, side, 0, 0, 0,
                      static_cast<UINT>(side), face->GetPixels(),
                      reinterpret_cast<const BITMAPINFO*>(face->GetHeader()), DIB_RGB_COLORS);
}

// The overload that takes the shelf does the work. Its words are converted whatever the result,
// because a success can carry a message as well.
bool AddChild(const std::string& name, bool bringBack, std::wstring& why) {
    std::string words;
    const bool done = AddChild(g_Shelf, name, bringBack, words);
    why = WideFromUtf8(words);
    return done;
}

bool RemoveChild(ChildAlbum& open, size_t child, std::wstring& why) {
    std::string words;
    const bool done = RemoveChild(g_Shelf, open, child, words);
    why = WideFromUtf8(words);
    return done;
}

bool AfreshChild(ChildAlbum& open, size_t child, std::wstring& why) {
    std::string words;
    const bool done = AfreshChild(g_Shelf, open, child, words);
    why = WideFromUtf8(words);
    return done;
}

void OpenAlbumsFolder() {
    // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
    // constant. The quotes keep a folder with spaces in its name one argument.
    std::wstring line = L"explorer.exe \"" + WideFromUtf8(AlbumsFolder()) + L"\"";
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

bool MakeChildShortcut(size_t child, std::wstring& why) {
    const ChildPicture* picture = ChildPictureOf(ChildrenOfAlbum(), child);
    if (picture == nullptr) {
        why = L"Choose a child first.";
        return false;
    }
    // The icon is written to a file first because the shortcut keeps only a path to it.
    const std::string icon = WriteChildIcon(*picture, AlbumsFolder());
    wchar_t desktop[MAX_PATH] = {};
    wchar_t program[MAX_PATH * 2] = {};
    const DWORD programLength = GetModuleFileNameW(nullptr, program, MAX_PATH * 2);
    // GetModuleFileNameW returns the buffer's size when the path was cut off, so 520 is refused
    // along with 0.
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
            // The path depends only on the child's name, so making the shortcut again replaces the
            // earlier one.
            made = SUCCEEDED(file->Save(path.c_str(), TRUE));
            file->Release();
        }
        link->Release();
    }
    // A thread that already had COM started in the same mode also reports success and needs this
    // matching call. After a failure, such as a different mode already chosen, the call would end
    // a use of COM that was not begun here.
    if (SUCCEEDED(com))
        CoUninitialize();
    why = WideFromUtf8(ChildShortcutNote(picture->name, made));
    return made;
}
