// The end-to-end test's eyes inside Wine: prints the album's own tables (so the scripts never
// keep a copy of them) and what the window manager knows about the running program's windows.
//
//   probe catalogue        home <index> <page> <x> <y>, place <id> <x> <y> <w> <h>,
//                          star <x> <y> (a filled page's star on the label)
//   probe windows          one line per visible top-level window
//   probe texts <hwnd>     the window's and its descendants' classes and texts
//   probe foreground       the foreground window
//   probe post <hwnd> <message> [wparam]   posts the message, as another program could

#include "album/Catalogue.h"
#include "render/PageStar.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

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

std::string TextOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    for (char* c = text; *c != '\0'; ++c)
        if (*c == '\n' || *c == '\r')
            *c = ' ';
    return text;
}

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

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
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
        const UINT message = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
        const WPARAM wParam = argc > 4 ? std::strtoull(argv[4], nullptr, 0) : 0;
        result = PostMessageA(window, message, wParam, 0) ? 0 : 1;
    } else {
        std::fprintf(stderr,
                     "usage: probe catalogue|windows|texts <hwnd>|foreground|post <hwnd> <msg>\n");
    }
    std::fflush(stdout);
    return result;
}
