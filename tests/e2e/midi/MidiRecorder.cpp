// Test equipment, never shipped: a winmm.dll that is put beside the album (with
// WINEDLLOVERRIDES="winmm=n,b") so that the album finds one MIDI output device, whose every
// call is written with its time to midi-record.txt beside this DLL. Everything else the album
// or Wine's own DLLs ask of winmm goes to the system's winmm.dll unchanged.
//
// A record line is "<microseconds since 1970> <process id> <what> [<value>]", what being one
// of attach (the DLL was loaded), open (the device id), reset, short (the message in hex),
// close, and short-closed / reset-closed / close-closed for a call on a handle not open.
//
// A call only stamps its line into memory; a thread of the recorder writes the lines out
// every few milliseconds. A file write can wait on the Wine server, and on a busy machine
// that wait would hold back the album's next message and be measured as the album's delay.

#define _WINMM_ // the MIDI-out functions below are this DLL's own, not imports
#include <windows.h>

#include <mmsystem.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

const char DEVICE_NAME[] = "Recording MIDI out";
// The one handle this device gives; any other value is not an open device of it.
HMIDIOUT const RECORDER_HANDLE = reinterpret_cast<HMIDIOUT>(static_cast<UINT_PTR>(0x5EC0));

CRITICAL_SECTION g_Lock;
HANDLE g_Record = INVALID_HANDLE_VALUE;
bool g_Open = false;
// The lines stamped and not yet written, in their order; guarded by g_Lock. Plain arrays: the
// C++ library would make this DLL need one that Wine's folders lack.
char g_Pending[1 << 20];
size_t g_PendingLength = 0;
// The writer's copy of them.
char g_Writing[sizeof g_Pending];
// How often the writer writes what was stamped: soon enough for a test that waits on the file.
const DWORD WRITE_EVERY_MS = 10;

long long MicrosecondsSince1970() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<long long>((ticks - 116444736000000000ULL) / 10);
}

// Opens the record beside this DLL, appending, readable while the album runs.
void OpenRecord(HMODULE self) {
    wchar_t path[MAX_PATH + 32] = {};
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    wchar_t* slash = std::wcsrchr(path, L'\\');
    if (slash == nullptr)
        return;
    std::wcscpy(slash + 1, L"midi-record.txt");
    g_Record = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// One line, stamped inside the lock so that the lines are in the order of their times.
void Record(const char* what, unsigned long value, bool withValue) {
    EnterCriticalSection(&g_Lock);
    char line[96];
    const long long now = MicrosecondsSince1970();
    const unsigned long process = GetCurrentProcessId();
    const int length =
        withValue
            ? std::snprintf(line, sizeof line, "%lld %lu %s %08lx\n", now, process, what, value)
            : std::snprintf(line, sizeof line, "%lld %lu %s\n", now, process, what);
    if (length > 0) {
        DWORD written = 0;
        // Full (the writer stopped?): written at once rather than lost.
        if (g_PendingLength + static_cast<size_t>(length) > sizeof g_Pending) {
            if (g_Record != INVALID_HANDLE_VALUE)
                WriteFile(g_Record, g_Pending, static_cast<DWORD>(g_PendingLength), &written,
                          nullptr);
            g_PendingLength = 0;
        }
        std::memcpy(g_Pending + g_PendingLength, line, static_cast<size_t>(length));
        g_PendingLength += static_cast<size_t>(length);
    }
    LeaveCriticalSection(&g_Lock);
}

// Writes out what was stamped; the lock is not held while the file is written.
void WritePending() {
    EnterCriticalSection(&g_Lock);
    const size_t length = g_PendingLength;
    std::memcpy(g_Writing, g_Pending, length);
    g_PendingLength = 0;
    LeaveCriticalSection(&g_Lock);
    if (g_Record != INVALID_HANDLE_VALUE && length > 0) {
        DWORD written = 0;
        WriteFile(g_Record, g_Writing, static_cast<DWORD>(length), &written, nullptr);
    }
}

DWORD WINAPI Writer(LPVOID) {
    for (;;) {
        Sleep(WRITE_EVERY_MS);
        WritePending();
    }
}

// A call on a handle, "<what>" when it is the open device, else "<what>-closed". The lock
// keeps a close on another thread from slipping between the test and the line.
MMRESULT RecordCall(HMIDIOUT handle, const char* what, DWORD value, bool withValue, bool closes) {
    EnterCriticalSection(&g_Lock);
    const bool open = g_Open && handle == RECORDER_HANDLE;
    char name[32];
    std::snprintf(name, sizeof name, "%s%s", what, open ? "" : "-closed");
    Record(name, value, withValue);
    if (open && closes)
        g_Open = false;
    LeaveCriticalSection(&g_Lock);
    return open ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
}

bool IsOurs(UINT_PTR deviceId) {
    return deviceId == 0 || deviceId == static_cast<UINT_PTR>(MIDI_MAPPER);
}

} // namespace

// The system's winmm behind the forwarded exports (WinmmForwards.cpp).
bool LoadSystemWinmm(HMODULE self);

extern "C" {

__declspec(dllexport) UINT WINAPI midiOutGetNumDevs() {
    return 1;
}

__declspec(dllexport) MMRESULT WINAPI
    midiOutGetDevCapsA(UINT_PTR deviceId, LPMIDIOUTCAPSA caps, UINT size) {
    if (!IsOurs(deviceId))
        return MMSYSERR_BADDEVICEID;
    if (caps == nullptr || size < sizeof(MIDIOUTCAPSA))
        return MMSYSERR_INVALPARAM;
    ZeroMemory(caps, sizeof(MIDIOUTCAPSA));
    caps->wMid = 0xFFFF; // no maker, no product
    caps->wPid = 0xFFFF;
    caps->vDriverVersion = 0x0100;
    lstrcpynA(caps->szPname, DEVICE_NAME, MAXPNAMELEN);
    caps->wTechnology = MOD_SWSYNTH;
    caps->wVoices = 32;
    caps->wNotes = 32;
    caps->wChannelMask = 0xFFFF;
    return MMSYSERR_NOERROR;
}

__declspec(dllexport) MMRESULT WINAPI
    midiOutGetDevCapsW(UINT_PTR deviceId, LPMIDIOUTCAPSW caps, UINT size) {
    MIDIOUTCAPSA narrow;
    if (caps == nullptr || size < sizeof(MIDIOUTCAPSW))
        return MMSYSERR_INVALPARAM;
    const MMRESULT result = midiOutGetDevCapsA(deviceId, &narrow, sizeof narrow);
    if (result != MMSYSERR_NOERROR)
        return result;
    ZeroMemory(caps, sizeof(MIDIOUTCAPSW));
    caps->wMid = narrow.wMid;
    caps->wPid = narrow.wPid;
    caps->vDriverVersion = narrow.vDriverVersion;
    MultiByteToWideChar(CP_ACP, 0, narrow.szPname, -1, caps->szPname, MAXPNAMELEN);
    caps->wTechnology = narrow.wTechnology;
    caps->wVoices = narrow.wVoices;
    caps->wNotes = narrow.wNotes;
    caps->wChannelMask = narrow.wChannelMask;
    return MMSYSERR_NOERROR;
}

__declspec(dllexport) MMRESULT WINAPI
    midiOutOpen(LPHMIDIOUT handle, UINT deviceId, DWORD_PTR, DWORD_PTR, DWORD) {
    if (handle == nullptr)
        return MMSYSERR_INVALPARAM;
    if (!IsOurs(deviceId))
        return MMSYSERR_BADDEVICEID;
    EnterCriticalSection(&g_Lock);
    const bool busy = g_Open;
    g_Open = true;
    LeaveCriticalSection(&g_Lock);
    if (busy)
        return MMSYSERR_ALLOCATED;
    *handle = RECORDER_HANDLE;
    Record("open", static_cast<long>(static_cast<int>(deviceId)), true);
    return MMSYSERR_NOERROR;
}

__declspec(dllexport) MMRESULT WINAPI midiOutShortMsg(HMIDIOUT handle, DWORD message) {
    return RecordCall(handle, "short", message, true, false);
}

__declspec(dllexport) MMRESULT WINAPI midiOutReset(HMIDIOUT handle) {
    return RecordCall(handle, "reset", 0, false, false);
}

__declspec(dllexport) MMRESULT WINAPI midiOutClose(HMIDIOUT handle) {
    return RecordCall(handle, "close", 0, false, true);
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(self);
        InitializeCriticalSection(&g_Lock);
        OpenRecord(self);
        Record(LoadSystemWinmm(self) ? "attach" : "attach-without-system-winmm", 0, false);
        WritePending();
        // Never freed: the album keeps winmm loaded until it ends.
        const HANDLE writer = CreateThread(nullptr, 0, Writer, nullptr, 0, nullptr);
        if (writer != nullptr)
            CloseHandle(writer);
    } else if (reason == DLL_PROCESS_DETACH && g_Record != INVALID_HANDLE_VALUE) {
        // The process ends: its other threads are gone, what they stamped is written now.
        WritePending();
        CloseHandle(g_Record);
        g_Record = INVALID_HANDLE_VALUE;
    }
    return TRUE;
}

} // extern "C"
