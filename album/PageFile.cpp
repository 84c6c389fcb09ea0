/*
 * Reads, writes and compares page files. Reading reports failure as a state and a reason in the
 * returned content: ReadPageFile settles a missing path or a folder, ReadPlainPageFile checks the
 * header, and ReadRecords filters what follows. Records that pass are kept even when the file is
 * damaged. Writing and comparing share the field order of RecordFields; ReadRecords spells out the
 * same order by hand, so the two must change together.
 */
#include "album/PageFile.h"

#include "album/Catalogue.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include <array>
#include <bitset>
#include <cstring>
#include <exception>

bool IsPlaceOnPage(int32_t x, int32_t y) {
    // A sticker may hang over an edge by its own size; a full page beyond is no place.
    return x >= -PAGE_WIDTH && x <= 2 * PAGE_WIDTH && y >= -PAGE_HEIGHT && y <= 2 * PAGE_HEIGHT;
}

namespace {

// A record's fields in the order the file holds them.
std::array<int32_t, PAGE_FILE_RECORD_BYTES / 4> RecordFields(const PageRecord& record) {
    return {record.stickerIndex, record.x, record.y, record.depth, record.flipped};
}

// Keeps and logs the first reason only: a page with a bad index and a cut end reports the index.
void MarkDamaged(PageFileContent& content, const std::string& fullPath, const std::string& why) {
    if (content.state == PageFileState::DAMAGED)
        return;
    content.state = PageFileState::DAMAGED;
    content.problem = why;
    WriteLog("ReadPageFile: %s is damaged: %s", fullPath.c_str(), why.c_str());
}

void ReadRecords(MemoryDeSerializer& in, PageFileContent& content, const std::string& fullPath) {
    const long long remaining = in.Remaining();
    // With 50 bytes after the header the count is 2 and 10 bytes are left over: both records are
    // read, then the page is marked damaged.
    const long long count = remaining / PAGE_FILE_RECORD_BYTES;
    std::bitset<NUMBEROFSTICKERGRAPHICS> onPage;
    // A sticker is taken once per page, so there can be no more good records than stickers; the
    // cap also bounds the loop for an oversized file.
    const long long readable = count < NUMBEROFSTICKERGRAPHICS ? count : NUMBEROFSTICKERGRAPHICS;
    for (long long r = 0; r < readable; ++r) {
        PageRecord record;
        record.stickerIndex = in.GetLong();
        record.x = in.GetLong();
        record.y = in.GetLong();
        record.depth = in.GetLong();
        // Any non-zero value becomes 1, so a file that holds 2 here does not match its own records
        // in PageFileHolds.
        record.flipped = in.GetLong() != 0 ? 1 : 0;
        // The index is checked first because it serves as a bitset position further down.
        if (!IsValidStickerIndex(record.stickerIndex)) {
            WriteLog("ReadPageFile: sticker index %i skipped", static_cast<int>(record.stickerIndex));
            MarkDamaged(content, fullPath, "a sticker index out of range");
        } else if (!IsPlaceOnPage(record.x, record.y)) {
            WriteLog("ReadPageFile: sticker %i at %i,%i skipped: far outside the page",
                     static_cast<int>(record.stickerIndex), static_cast<int>(record.x),
                     static_cast<int>(record.y));
            MarkDamaged(content, fullPath, "a sticker far outside the page");
        } else if (onPage[static_cast<size_t>(record.stickerIndex)]) {
            // The first record in the file stays. A repeat counts as skipped but does not make the
            // page damaged.
            WriteLog("ReadPageFile: sticker %i skipped: already on the page",
                     static_cast<int>(record.stickerIndex));
        } else {
            // Set only for a record that is taken, so a sticker rejected for its place can still
            // come in through a later record.
            onPage.set(static_cast<size_t>(record.stickerIndex));
            content.records.push_back(record);
            continue;
        }
        ++content.skipped;
    }
    if (count > readable) {
        WriteLog("ReadPageFile: %lld records beyond %i skipped", count - readable,
                 static_cast<int>(NUMBEROFSTICKERGRAPHICS));
        content.skipped += static_cast<int32_t>(count - readable);
        MarkDamaged(content, fullPath, "more records than stickers");
    }
    if (remaining % PAGE_FILE_RECORD_BYTES != 0)
        MarkDamaged(content, fullPath, "the file ends inside a record");
}

} // namespace

PageFileContent ReadPageFile(const std::string& fullPath) {
    PageFileContent content;
    if (!CFileManager::PathExists(fullPath))
        return content;
    if (CFileManager::IsDirectory(fullPath.c_str())) {
        content.state = PageFileState::WHOLE;
        MarkDamaged(content, fullPath, "a folder in its place");
        return content;
    }
    return ReadPlainPageFile(fullPath);
}

PageFileContent ReadPlainPageFile(const std::string& fullPath) {
    PageFileContent content;
    content.state = PageFileState::WHOLE;
    try {
        MemoryDeSerializer in(fullPath);
        const size_t textLength = std::strlen(PAGE_FILE_TEXT);
        // Exactly the eight characters of PAGE_FILE_TEXT, with no terminator; a longer text would
        // need a larger buffer.
        char text[8] = {};
        if (in.GetLong() != static_cast<int32_t>(textLength) ||
            !in.Read(text, textLength) ||
            std::memcmp(text, PAGE_FILE_TEXT, textLength) != 0)
            throw FileError("CAnimDoc::ReadSprites: file text is wrong");
        if (in.GetLong() != PAGE_FILE_VERSION)
            throw FileError("CAnimDoc::ReadSprites: file version number is wrong");
        // Stays true when the records turn out damaged, which tells such a file from one with a
        // wrong header.
        content.headerRight = true;
        ReadRecords(in, content, fullPath);
    } catch (const std::exception& failure) {
        MarkDamaged(content, fullPath, failure.what());
    } catch (...) {
        MarkDamaged(content, fullPath, "it does not read");
    }
    return content;
}

std::string KeepDamagedPageAside(const std::string& fullPath) {
    return CFileManager::KeepAside(fullPath, PAGE_FILE_DAMAGED_SUFFIX);
}

// An empty list writes the header alone: 4 bytes of length, 8 of text and 4 of version make 16.
bool WritePageFile(const std::string& fullPath, const std::vector<PageRecord>& records) {
    try {
        Serializer out(fullPath);
        out.PutString(PAGE_FILE_TEXT);
        out.PutLong(PAGE_FILE_VERSION);
        for (const PageRecord& record : records)
            for (const int32_t field : RecordFields(record))
                out.PutLong(field);
        out.Commit();
        return true;
    } catch (...) {
        return false;
    }
}

bool PageFileHolds(const std::string& fullPath, const std::vector<PageRecord>& records) {
    // Two records need 16 + 2 * 20 = 56 bytes. The size is compared first because the loop below
    // would not notice extra records at the end; a negative size is refused before the cast could
    // turn it into a huge number.
    const long long size = CFileManager::FileSize(fullPath);
    if (size < 0 || static_cast<size_t>(size) !=
                        PAGE_FILE_HEADER_BYTES + PAGE_FILE_RECORD_BYTES * records.size())
        return false;
    try {
        DeSerializer in(fullPath);
        if (in.GetString() != PAGE_FILE_TEXT || in.GetLong() != PAGE_FILE_VERSION)
            return false;
        for (const PageRecord& record : records)
            for (const int32_t field : RecordFields(record))
                if (in.GetLong() != field)
                    return false;
        return true;
    } catch (...) {
        return false;
    }
}
