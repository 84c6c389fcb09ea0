#pragma once
// Consistency checks. A failed check reports the condition's own text, the unit (the source
// file's name) and the line through DoAssert, then the program goes on.

enum AssertAnswer { ASSERT_ANSWER_OK = 1, ASSERT_ANSWER_CANCEL = 2 };

// Shows the message to the user (or a test) and returns the answer.
using AssertReporter = AssertAnswer (*)(const char* message);

// Replaces the reporter; returns the previous one. nullptr restores the platform's box.
AssertReporter SetAssertReporter(AssertReporter reporter);

// The window that owns the box and is destroyed on Cancel; null while none exists.
void SetAssertOwner(void* mainWindow);

void DoAssert(const char* expression, const char* unit, unsigned line);

// The fatal form: reports "x" (unit Assert, line 69) and ends the process with exit code 1.
[[noreturn]] void DoFatalAssert();

template <class T> inline bool IsValidObject(const T* object) {
    return object != nullptr && object->IsValid();
}

#define PASTELLE_ASSERT(cond, unit, line)                                                          \
    do {                                                                                           \
        if (!(cond))                                                                               \
            DoAssert(#cond, unit, line);                                                           \
    } while (0)

// "(p) != NULL && (p)->IsValid()", the form every fetched object is checked with.
#define ASSERT_VALID(p, unit, line)                                                                \
    do {                                                                                           \
        if (!IsValidObject(p))                                                                     \
            DoAssert("(" #p ") != NULL && (" #p ")->IsValid()", unit, line);                       \
    } while (0)
