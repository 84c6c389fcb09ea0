/*
 * Formats a failed check, logs it and asks the installed reporter, or the platform's box when
 * there is none. Reporter and owner are globals shared by later reports.
 */
#include "base/Assert.h"

#include "base/Diagnostics.h"
#include "base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {
AssertReporter g_Reporter = nullptr;
void* g_Owner = nullptr;
} // namespace

AssertReporter SetAssertReporter(AssertReporter reporter) {
    AssertReporter previous = g_Reporter;
    g_Reporter = reporter;
    return previous;
}

void SetAssertOwner(void* mainWindow) {
    g_Owner = mainWindow;
}

void DoAssert(const char* expression, const char* unit, unsigned line) {
    char message[1024];
    // A report longer than 1023 characters is cut, still terminated.
    std::snprintf(message, sizeof message, "at line %u in file %s: \"%s\": OK to continue.", line,
                  unit, expression);
    WriteLog("DoAssert:  %s", message);
    const AssertAnswer answer =
        g_Reporter != nullptr ? g_Reporter(message) : PlatformAssertBox(g_Owner, message);
    // Cancel destroys the owner window, yet DoAssert still returns to its caller.
    if (answer == ASSERT_ANSWER_CANCEL) {
        WriteLog("IDCANCEL DestroyWindow");
        // Destroying the main window ends the message loop without the orderly close.
        if (g_Owner != nullptr)
            PlatformDestroyWindow(g_Owner);
    }
    WriteLog("IDOK DoAssert");
}

void DoFatalAssert() {
    DoAssert("x", "Assert", 69);
    // Exits whatever the answer was.
    std::exit(1);
}
