/*
 * Keeps an entry per sticker and a running count of those left in step, and carries the entries to
 * and from one file. A read takes the header first, then the entries, and works the count out
 * afresh, since the file does not store it. Methods that mark, replace or clear entries change
 * memory first and then write the whole file, so a failed write leaves the change in memory.
 * UndoStickerUsed is the exception: it changes memory alone. A file name must be set, by Open or
 * SetFileName, before any read or write through the registry.
 */
#include "album/StickersUsed.h"

#include "base/Assert.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include <cstdio>
#include <string>

namespace {
// The count's check, reported in the words it has always had.
const char* const COUNT_CHECK =
    "ms_StickersLeft >= 0 && ms_StickersLeft <= NUMBEROFSTICKERGRAPHICS";

// Both ends are allowed: 0 when every sticker is stuck, 224 when none is.
bool CountInRange(int32_t left) {
    return left >= 0 && left <= NUMBEROFSTICKERGRAPHICS;
}

// Formatted as the texts always were, cut at 255 characters and at a NUL in the value; the
// error carries its own copy.
[[noreturn]] void ThrowFormatted(const char* format, const std::string& value) {
    char text[256];
    std::snprintf(text, sizeof text, format, value.c_str());
    throw FileError(text);
}
} // namespace

StickersUsed::StickersUsed() = default;

void StickersUsed::Open() {
    if (m_Opened)
        return;
    // SetFileName does not set this flag, so the first Open replaces a name given before it. A
    // name given after that Open stays.
    m_Opened = true;
    // The line keeps the text it had when the registry was made at its first use.
    WriteLog("StickersUsed::StickersUsed ctor");
    CFileManager fileManager(true);
    m_FileName = fileManager.MakeFullPath(StickersUsedFileName);
    fileManager.Close();
}

StickersUsed::~StickersUsed() = default;

// The array's size is fixed, so the answer turns on the file name: false until one is set.
bool StickersUsed::IsValid() const {
    return m_Entries.size() == NUMBEROFSTICKERGRAPHICS && !m_FileName.empty();
}

// Writes the entries in index order with no count among them; DeSerialize must read them in the
// same order.
void StickersUsed::Serialize(Serializer& out) {
    for (const int32_t entry : m_Entries)
        out.PutLong(entry);
}

void StickersUsed::DeSerialize(DeSerializer& in) {
    m_StickersLeft = NUMBEROFSTICKERGRAPHICS;
    int32_t strange = 0;
    for (auto intIterator = m_Entries.begin(); intIterator != m_Entries.end(); ++intIterator) {
        *intIterator = in.GetLong();
        // One rule for a value that is neither: it is used, so it is drawn, counted and
        // cleared as used.
        if (*intIterator != SU_NOT_USED && *intIterator != SU_USED) {
            ++strange;
            *intIterator = SU_USED;
        }
        // The count starts at 224 and falls by one per used entry: with 3 used it ends at 221.
        if (*intIterator == SU_USED)
            --m_StickersLeft;
    }
    if (strange != 0)
        WriteLog("StickersUsed::DeSerialize: %i entries neither 0 nor 1, taken as used",
                 static_cast<int>(strange));
    if (!CountInRange(m_StickersLeft))
        DoAssert(COUNT_CHECK, "StickersUsed", 236);
    WriteLog("StickersUsed::DeSerialize: stickers left %i", m_StickersLeft);
}

// The order of reading matches WriteStickersUsed: two strings, then a number. The first mismatch
// throws, and a return leaves the reader at the first entry.
void StickersUsed::ReadHeader(DeSerializer& in) {
    const std::string version = in.GetString();
    if (version != SU_VER)
        ThrowFormatted("StickersUsed::ReadStickersUsed: SU_VER is wrong: %s", version);
    const std::string text = in.GetString();
    if (text != VERSION_TEXT)
        ThrowFormatted("StickersUsed::ReadStickersUsed: VERSION_TEXT is wrong: %s", text);
    const int32_t number = in.GetLong();
    if (number != VER_NUMBER)
        ThrowFormatted("StickersUsed::ReadStickersUsed: VER_NUMBER is wrong: %s",
                       std::to_string(number));
}

// A throw among the entries leaves the table part new and part old, with a count that matches
// neither; ReadStickersUsed clears both for that reason.
void StickersUsed::ReadStickersUsedFile() {
    DeSerializer in(m_FileName);
    ReadHeader(in);
    DeSerialize(in);
}

// Stricter than DeSerialize: an entry of 2 is refused here but taken as used there. It reads
// through its own DeSerializer and touches no registry.
bool StickersUsed::IsWholeFile(const std::string& fullPath) {
    try {
        DeSerializer in(fullPath);
        ReadHeader(in);
        for (int32_t index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index) {
            const int32_t entry = in.GetLong();
            if (entry != SU_NOT_USED && entry != SU_USED)
                return false;
        }
        return in.Remaining() == 0;
    } catch (...) {
        // A file that cannot be opened or ends too soon gets the same answer as one with wrong
        // contents, so the caller sees no exception.
        return false;
    }
}

int StickersUsed::ReadStickersUsed() {
    try {
        ReadStickersUsedFile();
        return 1;
    } catch (const FileError& error) {
        WriteLog("StickersUsed::ReadStickersUsed: catch: %s", error.what());
    } catch (...) {
        WriteLog("StickersUsed::ReadStickersUsed: catch(...)");
    }
    // Entries read before the failure are not to be trusted; the pages are.
    m_StickersLeft = NUMBEROFSTICKERGRAPHICS;
    m_Entries.fill(SU_NOT_USED);
    return 0;
}

int StickersUsed::WriteStickersUsed() {
    try {
        Serializer out(m_FileName);
        out.PutString(SU_VER);
        out.PutString(VERSION_TEXT);
        out.PutLong(VER_NUMBER);
        Serialize(out);
        // The result is 1 only once Commit has returned; an exception at any earlier step gives 0.
        out.Commit();
        return 1;
    } catch (const FileError& error) {
        WriteLog("catch: %s", error.what());
    } catch (...) {
        WriteLog("StickersUsed::WriteStickersUsed: exception");
    }
    return 0;
}

int StickersUsed::SetStickerUsed(int32_t stickerIndex) {
    if (stickerIndex < SU_MIN_INDEX || stickerIndex > SU_MAX_INDEX) {
        PASTELLE_ASSERT(stickerIndex >= SU_MIN_INDEX && stickerIndex <= SU_MAX_INDEX,
                        "StickersUsed", 274);
        WriteLog("StickersUsed::SetStickerUsed: out of range: %i", stickerIndex);
        return 0;
    }
    // A sticker already used is not counted twice.
    if (m_Entries[static_cast<size_t>(stickerIndex)] != SU_USED) {
        m_Entries[static_cast<size_t>(stickerIndex)] = SU_USED;
        --m_StickersLeft;
    }
    // The file is written even when the sticker was already used, so a repeated call also tries
    // again to store a change whose write failed.
    return WriteStickersUsed();
}

// Adds marks and clears none. With stickers 3 and 7 given and 7 already used, the count falls by
// one, the file is written once and the result is 1.
int32_t StickersUsed::MarkUsed(const std::bitset<NUMBEROFSTICKERGRAPHICS>& onPage) {
    int32_t marked = 0;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (!onPage[i] || m_Entries[i] == SU_USED)
            continue;
        m_Entries[i] = SU_USED;
        --m_StickersLeft;
        ++marked;
    }
    if (marked > 0)
        WriteStickersUsed();
    return marked;
}

void StickersUsed::UndoStickerUsed(int32_t stickerIndex) {
    // The test for SU_USED makes a second undo of the same sticker do nothing, so the count cannot
    // climb past 224.
    if (stickerIndex < SU_MIN_INDEX || stickerIndex > SU_MAX_INDEX ||
        m_Entries[static_cast<size_t>(stickerIndex)] != SU_USED)
        return;
    m_Entries[static_cast<size_t>(stickerIndex)] = SU_NOT_USED;
    ++m_StickersLeft;
}

int StickersUsed::SetUsed(const std::bitset<NUMBEROFSTICKERGRAPHICS>& used) {
    for (size_t i = 0; i < m_Entries.size(); ++i)
        m_Entries[i] = used[i] ? SU_USED : SU_NOT_USED;
    // Taken from the set itself, not from the old count: 10 used leaves 214.
    m_StickersLeft = NUMBEROFSTICKERGRAPHICS - static_cast<int32_t>(used.count());
    return WriteStickersUsed();
}

int StickersUsed::GetStickerUsed(int32_t stickerIndex) const {
    if (stickerIndex < SU_MIN_INDEX || stickerIndex > SU_MAX_INDEX) {
        PASTELLE_ASSERT(stickerIndex >= SU_MIN_INDEX && stickerIndex <= SU_MAX_INDEX,
                        "StickersUsed", 309);
        WriteLog("StickersUsed::GetStickerUsed: out of range: %i", stickerIndex);
        // Neither SU_NOT_USED nor SU_USED, so a caller must not treat the result as a plain yes or
        // no.
        return -1;
    }
    return m_Entries[static_cast<size_t>(stickerIndex)];
}

int32_t StickersUsed::GetStickersLeft() const {
    if (!CountInRange(m_StickersLeft))
        DoAssert(COUNT_CHECK, "StickersUsed", 109);
    return m_StickersLeft;
}

int StickersUsed::ResetAll() {
    m_StickersLeft = NUMBEROFSTICKERGRAPHICS;
    m_Entries.fill(SU_NOT_USED);
    return WriteStickersUsed();
}

