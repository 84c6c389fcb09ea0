#include "album/StickersUsed.h"

#include "album/DeleteAll.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include <cstdio>

std::array<int32_t, NUMBEROFSTICKERGRAPHICS> StickersUsed::ms_Entries = {};
int32_t StickersUsed::ms_StickersLeft = NUMBEROFSTICKERGRAPHICS;
std::string StickersUsed::ms_FileName;

namespace {
// Thrown texts must outlive the frame that formats them.
char g_Message[256];

[[noreturn]] void ThrowFormatted(const char* format, const std::string& value) {
    std::snprintf(g_Message, sizeof g_Message, format, value.c_str());
    throw static_cast<const char*>(g_Message);
}
} // namespace

StickersUsed* GetStickersUsed() {
    static StickersUsed registry;
    return &registry;
}

StickersUsed::StickersUsed() {
    WriteLog("StickersUsed::StickersUsed ctor");
    CFileManager fileManager(true);
    ms_FileName = fileManager.MakeFullPath(StickersUsedFileName);
    fileManager.Close();
}

StickersUsed::~StickersUsed() = default;

bool StickersUsed::IsValid() const {
    return ms_Entries.size() == NUMBEROFSTICKERGRAPHICS && !ms_FileName.empty();
}

void StickersUsed::Serialize(Serializer& out) {
    for (const int32_t entry : ms_Entries)
        out.PutLong(entry);
}

void StickersUsed::DeSerialize(DeSerializer& in) {
    ms_StickersLeft = NUMBEROFSTICKERGRAPHICS;
    for (auto intIterator = ms_Entries.begin(); intIterator != ms_Entries.end(); ++intIterator) {
        *intIterator = in.GetLong();
        PASTELLE_ASSERT(*intIterator == SU_NOT_USED || *intIterator == SU_USED, "StickersUsed",
                        222);
        if (*intIterator == SU_USED)
            --ms_StickersLeft;
    }
    PASTELLE_ASSERT(ms_StickersLeft >= 0 && ms_StickersLeft <= NUMBEROFSTICKERGRAPHICS,
                    "StickersUsed", 236);
    WriteLog("StickersUsed::DeSerialize: stickers left %i", ms_StickersLeft);
}

void StickersUsed::ReadStickersUsedFile() {
    DeSerializer in(ms_FileName);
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
    DeSerialize(in);
}

int StickersUsed::ReadStickersUsed() {
    try {
        ReadStickersUsedFile();
        return 1;
    } catch (const char* text) {
        WriteLog("StickersUsed::ReadStickersUsed: catch: %s", text);
    } catch (...) {
        WriteLog("StickersUsed::ReadStickersUsed: catch(...)");
    }
    ResetAfterReadFailure();
    return 0;
}

int StickersUsed::WriteStickersUsed() {
    try {
        Serializer out(ms_FileName);
        out.PutString(SU_VER);
        out.PutString(VERSION_TEXT);
        out.PutLong(VER_NUMBER);
        Serialize(out);
        out.Commit();
        return 1;
    } catch (const char* text) {
        WriteLog("catch: %s", text);
    } catch (...) {
        WriteLog("StickersUsed::WriteStickersUsed: exception");
    }
    return 0;
}

void StickersUsed::SetStickerUsed(int32_t stickerIndex) {
    if (stickerIndex < SU_MIN_INDEX || stickerIndex > SU_MAX_INDEX) {
        PASTELLE_ASSERT(stickerIndex >= SU_MIN_INDEX && stickerIndex <= SU_MAX_INDEX,
                        "StickersUsed", 274);
        WriteLog("StickersUsed::SetStickerUsed: out of range: %i", stickerIndex);
        return;
    }
    ms_Entries[static_cast<size_t>(stickerIndex)] = SU_USED;
    --ms_StickersLeft;
    WriteStickersUsed();
}

int StickersUsed::GetStickerUsed(int32_t stickerIndex) const {
    if (stickerIndex < SU_MIN_INDEX || stickerIndex > SU_MAX_INDEX) {
        PASTELLE_ASSERT(stickerIndex >= SU_MIN_INDEX && stickerIndex <= SU_MAX_INDEX,
                        "StickersUsed", 309);
        WriteLog("StickersUsed::GetStickerUsed: out of range: %i", stickerIndex);
        return -1;
    }
    return ms_Entries[static_cast<size_t>(stickerIndex)];
}

int32_t StickersUsed::GetStickersLeft() const {
    PASTELLE_ASSERT(ms_StickersLeft >= 0 && ms_StickersLeft <= NUMBEROFSTICKERGRAPHICS,
                    "StickersUsed", 109);
    return ms_StickersLeft;
}

int StickersUsed::ResetAll() {
    ms_StickersLeft = NUMBEROFSTICKERGRAPHICS;
    ms_Entries.fill(SU_NOT_USED);
    return WriteStickersUsed();
}

void StickersUsed::ResetAfterReadFailure() {
    ResetAll();
    // Once the registry is lost no sticker may stay on any page.
    DeleteAll deleteAll;
    ASSERT_VALID(&deleteAll, "StickersUsed", 372);
    deleteAll.ClearAllPages();
}
