// The recorder's other exports: each is a jump through a pointer to the system winmm's
// function of the same name, so every argument and result passes untouched.

#include <windows.h>

#include <cwchar>

extern "C" {
#define WINMM_FORWARD(name) void* g_System_##name = nullptr;
#include "tests/e2e/midi/WinmmForwards.h"
#undef WINMM_FORWARD
}

// x86-64 only: the jump keeps the caller's registers and stack exactly as they came.
#define WINMM_FORWARD(name)                                                                        \
    asm(".text\n"                                                                                  \
        ".globl " #name "\n" #name ":\n"                                                           \
        "    jmp *g_System_" #name "(%rip)\n"                                                      \
        ".section .drectve\n"                                                                      \
        ".ascii \" -export:" #name "\"\n"                                                          \
        ".text\n");
#include "tests/e2e/midi/WinmmForwards.h"
#undef WINMM_FORWARD

// Loaded by its full path: by its bare name the loader would give back this very DLL.
bool LoadSystemWinmm(HMODULE self) {
    wchar_t path[MAX_PATH + 16] = {};
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    std::wcscat(path, L"\\winmm.dll");
    HMODULE system = LoadLibraryW(path);
    if (system == nullptr || system == self)
        return false;
    bool all = true;
#define WINMM_FORWARD(name)                                                                        \
    g_System_##name = reinterpret_cast<void*>(GetProcAddress(system, #name));                      \
    all = all && g_System_##name != nullptr;
#include "tests/e2e/midi/WinmmForwards.h"
#undef WINMM_FORWARD
    return all;
}
