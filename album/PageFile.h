#pragma once
// A page file read as records, without pictures: the header "MOXTAB02" and 512, then one
// 20-byte record per sticker (index, x, y, depth, flipped), bottom-most first. The page
// document, the start-up reconciling and the kit all read pages through this one reader,
// so they skip the same records and call the same files damaged.

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t PAGE_FILE_HEADER_BYTES = 16;
constexpr int32_t PAGE_FILE_RECORD_BYTES = 20;
constexpr const char* PAGE_FILE_TEXT = "MOXTAB02";
constexpr int32_t PAGE_FILE_VERSION = 512;
// What is kept aside of a damaged page file before the page is written again.
constexpr const char* PAGE_FILE_DAMAGED_SUFFIX = ".damaged";

struct PageRecord {
    int32_t stickerIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t depth = 0;
    int32_t flipped = 0; // 0 or 1
};

enum class PageFileState {
    ABSENT,  // no file: an empty page
    WHOLE,   // the header was right and every record could be taken
    DAMAGED, // unreadable, wrong header, cut inside a record or holding impossible records
};

struct PageFileContent {
    PageFileState state = PageFileState::ABSENT;
    // The records that can be shown, in the file's order.
    std::vector<PageRecord> records;
    // Records left out: impossible ones, a sticker already on the page, beyond 224.
    int32_t skipped = 0;
    // Whether the header ("MOXTAB02", 512) was right.
    bool headerRight = false;
    // Why the file is damaged; empty otherwise.
    std::string problem;
};

// Never throws. Each skipped record and the damage get one log line.
PageFileContent ReadPageFile(const std::string& fullPath);
// The same for a path the caller knows to name a plain file (from a folder listing): it
// skips asking the file system what the path is.
PageFileContent ReadPlainPageFile(const std::string& fullPath);
// Keeps a copy of a damaged page file (a folder in its place: the folder) beside it, under
// "pageNN.sav.damaged", or ".damaged2" and on where older copies are kept; the page file
// itself stays until a safe replacement writes over it. The copy's path, or empty.
std::string KeepDamagedPageAside(const std::string& fullPath);
// Writes the page file through a serializer; false when it could not be written whole.
bool WritePageFile(const std::string& fullPath, const std::vector<PageRecord>& records);
// Whether a sticker at (x, y) can lie on a page at all: far outside it is no place.
bool IsPlaceOnPage(int32_t x, int32_t y);
