// The end-to-end test's eyes inside Wine: prints the album's own tables (so the scripts never
// keep a copy of them) and what the window manager knows about the running program's windows.
//
//   probe catalogue        home <index> <page> <x> <y>, place <id> <x> <y> <w> <h>,
//                          star <x> <y> (a filled page's star on the label)
//   probe windows          one line per visible top-level window
//   probe texts <hwnd>     the window's and its descendants' classes and texts
//   probe foreground       the foreground window
//   probe post <hwnd> <message> [wparam]   posts the message, as another program could
//   probe show <hwnd> <command>   ShowWindow with the command (6 minimises), as another
//                          program could
//   probe version <file>   the file's version resource: fixed version, product name, texts
//   probe shortcut <lnk>   a shortcut's target, start folder and icon
//   probe manifest <file>  the application manifest the file carries
//   probe focus            the window that has the keyboard in the foreground, or "focus none"
//   probe fits <hwnd>      each visible control's text measured in the window's font (the
//                          system's message font at the window's DPI) against the room the
//                          control gives it: "cut ..." for a text larger than its control,
//                          "overlap ..." for two controls over each other, then
//                          "fits <dpi> <controls>"

#include "album/Catalogue.h"
#include "render/PageStar.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A template, so that one function prints each of the button tables, whatever container or array
// type holds them.
template <typename Places> void PrintPlaces(const Places& places) {
    for (const ButtonPlace& p : places)
        std::printf("place %d %d %d %d %d\n", p.id, p.x, p.y, p.width, p.height);
}

int PrintCatalogue() {
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        const StickerHome& h = StickerHomes[i];
        std::printf("home %d %d %d %d\n", i, h.page, h.x, h.y);
    }
    PrintPlaces(StartButtonPlaces);
    PrintPlaces(CommandButtonPlaces);
    PrintPlaces(SheetTabPlaces);
    PrintPlaces(StickerButtonPlaces);
    std::printf("star %d %d\n", PAGE_STAR_X, PAGE_STAR_Y);
    return 0;
}

std::string ClassOf(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Gives the window's text on a single line, since the output is read line by line: each line break
// becomes a space. Text beyond 1023 bytes is cut off, and a window without text gives an empty
// string.
std::string TextOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    for (char* c = text; *c != '\0'; ++c)
        if (*c == '\n' || *c == '\r')
            *c = ' ';
    return text;
}

// Prints the tag, handle, process id, class, left, top, width, height, 1 or 0 for enabled, and the
// text. The text comes last because it may hold spaces. The handle is in decimal, the form in
// which the commands that take a window read it back.
void PrintWindow(const char* tag, HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    std::printf("%s %llu %lu %s %ld %ld %ld %ld %d %s\n", tag,
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)),
                static_cast<unsigned long>(pid), ClassOf(window).c_str(), r.left, r.top,
                r.right - r.left, r.bottom - r.top, IsWindowEnabled(window) ? 1 : 0,
                TextOf(window).c_str());
}

BOOL CALLBACK PrintVisibleTopLevel(HWND window, LPARAM) {
    if (IsWindowVisible(window))
        PrintWindow("window", window);
    return TRUE;
}

// Hidden children are printed too, unlike hidden top-level windows. The enumeration also reaches
// children of children, so the lines form a flat list without the nesting.
BOOL CALLBACK PrintChild(HWND window, LPARAM) {
    PrintWindow("child", window);
    return TRUE;
}

int PrintTexts(const char* handle) {
    HWND window =
        reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(handle, nullptr, 10)));
    if (!IsWindow(window)) {
        std::printf("no such window\n");
        return 1;
    }
    PrintWindow("window", window);
    EnumChildWindows(window, PrintChild, 0);
    return 0;
}

// What CollectControl notes of one control for PrintFits to measure afterwards. The rectangle is
// in screen coordinates, so controls with different parents can be compared directly. The text
// keeps its line breaks, which count when its height is measured.
struct Control {
    HWND window;
    RECT rect;
    std::string windowClass;
    std::wstring text;
    LONG style;
};

// The list is the vector in PrintFits, passed through the enumeration's parameter. Returning TRUE
// for a hidden control skips it and lets the enumeration go on; FALSE would end it.
BOOL CALLBACK CollectControl(HWND window, LPARAM list) {
    if (!IsWindowVisible(window))
        return TRUE;
    Control control;
    control.window = window;
    GetWindowRect(window, &control.rect);
    control.windowClass = ClassOf(window);
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    control.text = text;
    control.style = GetWindowLongW(window, GWL_STYLE);
    reinterpret_cast<std::vector<Control>*>(list)->push_back(control);
    return TRUE;
}

// Finds a user32 function at run time, so that the program still starts on a system that lacks it;
// the caller must check for null. The module is already loaded, as this program calls user32
// itself, so there is no reference to release.
template <typename Function> Function UserCall(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// Whether a dimmed button's words lose letters: the system draws them into a monochrome
// picture exactly as wide as their measure, so ink past that width is cut.
bool DimmedWordsCut(HDC dc, const std::wstring& text, int room) {
    // With DT_CALCRECT nothing is drawn: need.right becomes the measured width of the single line,
    // even where that is more than the room.
    RECT need = {0, 0, room, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Much wider than the measure, so that ink past it lands in the picture and can be found:
    // words measured at 50 pixels get a picture 116 wide.
    const int wide = need.right * 2 + 16;
    const int high = need.bottom + 4;
    const HDC mono = CreateCompatibleDC(dc);
    const HBITMAP picture = CreateBitmap(wide, high, 1, 1, nullptr);
    const HGDIOBJ oldPicture = SelectObject(mono, picture);
    // The font is borrowed from the caller's context and stays the caller's to delete.
    const HGDIOBJ oldFont = SelectObject(mono, GetCurrentObject(dc, OBJ_FONT));
    // A bitmap created without bits has undefined contents, so it is made white before the black
    // words are drawn.
    PatBlt(mono, 0, 0, wide, high, WHITENESS);
    SetBkColor(mono, RGB(255, 255, 255));
    SetTextColor(mono, RGB(0, 0, 0));
    RECT all = {0, 0, wide, high};
    DrawTextW(mono, text.c_str(), static_cast<int>(text.size()), &all,
              DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    int ink = -1;
    // Goes from the right edge leftwards and stops at the first column with a black pixel, which
    // is the last column of ink. Without any ink the value stays -1 and nothing counts as cut.
    for (int x = wide - 1; x >= 0 && ink < 0; --x) {
        for (int y = 0; y < high && ink < 0; ++y) {
            if (GetPixel(mono, x, y) == RGB(0, 0, 0))
                ink = x;
        }
    }
    // The picture must be out of the context before it is deleted, as GDI does not delete a bitmap
    // that is still selected.
    SelectObject(mono, oldFont);
    SelectObject(mono, oldPicture);
    DeleteObject(picture);
    DeleteDC(mono);
    // Columns count from 0, so with a measure of 50 ink in column 49 still fits and ink in column
    // 50 is lost.
    return ink >= need.right;
}

int PrintFits(const char* handle) {
    HWND window =
        reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(handle, nullptr, 10)));
    if (!IsWindow(window)) {
        std::printf("no such window\n");
        return 1;
    }
    using GetDpi = UINT(WINAPI*)(HWND);
    using MetricsForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    const GetDpi getDpi = UserCall<GetDpi>("GetDpiForWindow");
    const MetricsForDpi forDpi = UserCall<MetricsForDpi>("SystemParametersInfoForDpi");
    // Without GetDpiForWindow the standard 96 is assumed, at which the sizes below are unscaled.
    const UINT dpi = getDpi != nullptr ? getDpi(window) : 96;
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    if (forDpi == nullptr || !forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    std::vector<Control> controls;
    EnumChildWindows(window, CollectControl, reinterpret_cast<LPARAM>(&controls));
    // The room a box or a round button leaves its words, and a push button's frame.
    const int glyph = MulDiv(16, static_cast<int>(dpi), 96);
    // At 144 DPI the glyph takes 24 pixels and the frame 5, as MulDiv rounds 4.5 up; a push button
    // 100 wide then leaves its words 90.
    const int frame = MulDiv(3, static_cast<int>(dpi), 96);
    for (const Control& c : controls) {
        const int width = c.rect.right - c.rect.left;
        const int height = c.rect.bottom - c.rect.top;
        int room = width;
        int roomHeight = height;
        // These bits name a button's type only for the Button class; other classes use them for
        // styles of their own, so kind counts only together with button.
        const LONG kind = c.style & BS_TYPEMASK;
        const bool button = c.windowClass == "Button";
        if (button && (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX ||
                       kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON)) {
            room = width - glyph;
        } else if (button) {
            room = width - 2 * frame;
            roomHeight = height - 2 * frame;
        } else if (c.windowClass != "Static") {
            // Other classes are not measured, but they stay in the list for the overlap check and
            // the final count.
            continue;
        }
        if (c.text.empty())
            continue;
        // The text is wrapped to the room, so too much of it shows mostly as height; need.right
        // passes the room only when a piece that cannot be wrapped is wider than it.
        RECT need = {0, 0, room, 0};
        DrawTextW(dc, c.text.c_str(), static_cast<int>(c.text.size()), &need,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        const bool pushButton = button && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
        if (pushButton && !IsWindowEnabled(c.window) && !(c.style & BS_MULTILINE) &&
            DimmedWordsCut(dc, c.text, room))
            std::printf("cut dimmed %s: %s\n", c.windowClass.c_str(), TextOf(c.window).c_str());
        if (need.right > room || need.bottom > roomHeight) {
            const std::string text = TextOf(c.window);
            std::printf("cut %s needs %ldx%ld in %dx%d: %s\n", c.windowClass.c_str(), need.right,
                        need.bottom, room, roomHeight, text.c_str());
        }
    }
    // Starting at i + 1 takes each pair once. Controls that only touch do not count: one ending at
    // 100 and another starting at 100 share no area.
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            RECT both;
            if (IntersectRect(&both, &controls[i].rect, &controls[j].rect))
                std::printf("overlap %s / %s\n", TextOf(controls[i].window).c_str(),
                            TextOf(controls[j].window).c_str());
        }
    }
    // The font made above goes out of the context before it is deleted.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    // Printed after the findings, and the result is 0 even when there were some: a caller has to
    // look for the "cut" and "overlap" lines.
    std::printf("fits %u %zu\n", dpi, controls.size());
    return 0;
}

// The texts a file's properties show, read back from its version resource.
int PrintVersion(const char* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
    if (size == 0) {
        std::printf("no version resource\n");
        return 1;
    }
    // The pointers that VerQueryValueA gives below point into this block, so it has to outlive
    // them.
    std::string block(size, '\0');
    if (!GetFileVersionInfoA(file, 0, size, block.data()))
        return 1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) &&
        fixed != nullptr)
        std::printf("fixed %lu.%lu.%lu.%lu\n", HIWORD(fixed->dwFileVersionMS) + 0ul,
                    LOWORD(fixed->dwFileVersionMS) + 0ul, HIWORD(fixed->dwFileVersionLS) + 0ul,
                    LOWORD(fixed->dwFileVersionLS) + 0ul);
    // One entry of the resource's list of languages; the texts are looked up under the first entry
    // alone.
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation))
        return 1;
    for (const char* key :
         {"ProductName", "FileDescription", "FileVersion", "ProductVersion", "CompanyName"}) {
        char path[128];
        // Language 0x0409 with code page 0x04b0 gives "\StringFileInfo\040904b0\ProductName". A
        // key the file lacks prints no line and is no failure.
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation->language,
                      translation->codePage, key);
        char* text = nullptr;
        if (VerQueryValueA(block.data(), path, reinterpret_cast<void**>(&text), &length) &&
            text != nullptr)
            std::printf("%s %s\n", key, text);
    }
    return 0;
}

// What the shell starts from a shortcut: its target, its start folder and its icon.
int PrintShortcut(const char* file) {
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    // Stays 1 until the shortcut has been loaded, so a failure at any step before that is
    // reported.
    int result = 1;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* persist = nullptr;
        // The same object has two interfaces: this one loads the shortcut from disk, and link then
        // gives its fields.
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
            wchar_t wide[MAX_PATH];
            MultiByteToWideChar(CP_ACP, 0, file, -1, wide, MAX_PATH);
            char text[MAX_PATH] = "";
            int icon = 0;
            if (SUCCEEDED(persist->Load(wide, STGM_READ))) {
                link->GetPath(text, MAX_PATH, nullptr, 0);
                std::printf("target %s\n", text);
                // Emptied before each call, so that one that fails prints nothing rather than the
                // value before it.
                text[0] = '\0';
                link->GetWorkingDirectory(text, MAX_PATH);
                std::printf("folder %s\n", text);
                text[0] = '\0';
                link->GetArguments(text, MAX_PATH);
                std::printf("arguments %s\n", text);
                text[0] = '\0';
                link->GetIconLocation(text, MAX_PATH, &icon);
                std::printf("icon %s,%d\n", text, icon);
                result = 0;
            }
            persist->Release();
        }
        // Both interfaces are released before CoUninitialize, which ends COM for this thread.
        link->Release();
    }
    CoUninitialize();
    return result;
}

int PrintManifest(const char* file) {
    // Loaded as data, so none of the file's code runs, and a program can be opened as well as a
    // DLL.
    HMODULE module = LoadLibraryExA(file, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return 1;
    int result = 1;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const char* text = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (text != nullptr) {
        // A resource has no closing zero, so its length comes from SizeofResource. The text lies
        // inside the module and must be written before FreeLibrary.
        std::fwrite(text, 1, SizeofResource(module, found), stdout);
        std::printf("\n");
        result = 0;
    }
    FreeLibrary(module);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // The exit code unless a command runs: 2 for an unknown command or one with too few arguments.
    // The commands give 0 for success and 1 for failure.
    int result = 2;
    if (command == "catalogue") {
        result = PrintCatalogue();
    } else if (command == "windows") {
        EnumWindows(PrintVisibleTopLevel, 0);
        result = 0;
    } else if (command == "texts" && argc > 2) {
        result = PrintTexts(argv[2]);
    } else if (command == "foreground") {
        HWND window = GetForegroundWindow();
        if (window != nullptr)
            PrintWindow("foreground", window);
        result = 0;
    } else if (command == "post" && argc > 3) {
        HWND window =
            reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(argv[2], nullptr, 10)));
        // Base 0 takes the number in decimal or, with 0x, in hex; the window's handle above is
        // read as decimal only.
        const UINT message = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
        const WPARAM wParam = argc > 4 ? std::strtoull(argv[4], nullptr, 0) : 0;
        // Success means that the message was queued, not that the window has handled it.
        result = PostMessageA(window, message, wParam, 0) ? 0 : 1;
    } else if (command == "show" && argc > 3) {
        HWND window =
            reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(argv[2], nullptr, 10)));
        ShowWindow(window, static_cast<int>(std::strtol(argv[3], nullptr, 0)));
        // ShowWindow returns whether the window was visible before, not whether it worked, so the
        // result tells only whether the window exists.
        result = IsWindow(window) ? 0 : 1;
    } else if (command == "version" && argc > 2) {
        result = PrintVersion(argv[2]);
    } else if (command == "shortcut" && argc > 2) {
        result = PrintShortcut(argv[2]);
    } else if (command == "manifest" && argc > 2) {
        result = PrintManifest(argv[2]);
    } else if (command == "focus") {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        // Thread 0 asks about the foreground thread, and cbSize must be set beforehand or the call
        // fails.
        if (GetGUIThreadInfo(0, &info) && info.hwndFocus != nullptr)
            PrintWindow("focus", info.hwndFocus);
        else
            std::printf("focus none\n");
        result = 0;
    } else if (command == "fits" && argc > 2) {
        result = PrintFits(argv[2]);
    } else {
        std::fprintf(stderr, "usage: probe catalogue|windows|texts <hwnd>|foreground|"
                             "post <hwnd> <msg>|show <hwnd> <cmd>|version <file>|shortcut <lnk>|"
                             "manifest <file>\n");
    }
    std::fflush(stdout);
    return result;
}
