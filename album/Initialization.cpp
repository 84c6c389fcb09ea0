/*
 * Loads and saves one flag behind a tag and a version number; a load that fails for whatever
 * reason ends in writing the current value back.
 */
#include "album/Initialization.h"

#include "base/Log.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

namespace {
[[noreturn]] void LogAndThrow(const char* text) {
    WriteLog("%s", text);
    throw FileError(text);
}
} // namespace

CInitialization::CInitialization(const std::string& directory) {
    Open(directory);
}

void CInitialization::Open(const std::string& directory) {
    m_ShowNewStickerHint = 1;
    m_OptionsPath = directory + CFileManager::NativeName(FILE_NAME);
    LoadOptions();
}

void CInitialization::Serialize(Serializer& out) {
    out.PutString(TAG);
    out.PutLong(VERSION);
    out.PutLong(m_ShowNewStickerHint);
}

// The flag is assigned last, after every check, so a failed load leaves the value it had before,
// and LoadOptions then saves that one.
void CInitialization::DeSerialize(DeSerializer& in) {
    if (in.GetString() != TAG)
        LogAndThrow("CInitialization::DeSerialize: file text is wrong");
    if (in.GetLong() != VERSION)
        LogAndThrow("CInitialization::DeSerialize: file version number is wrong");
    // A file cut off inside the flag would read as "already shown"; treat it as wrong.
    if (in.Remaining() < 4)
        LogAndThrow("CInitialization::DeSerialize: file is too short");
    m_ShowNewStickerHint = in.GetLong();
}

void CInitialization::LoadOptions() {
    try {
        DeSerializer in(m_OptionsPath);
        DeSerialize(in);
    } catch (...) {
        // The reader is already destroyed here, before the same path is written.
        SaveOptions();
    }
}

void CInitialization::SaveOptions() {
    try {
        Serializer out(m_OptionsPath);
        Serialize(out);
        out.Commit();
    } catch (...) {
        // The flag lives on in memory for this run.
    }
}
