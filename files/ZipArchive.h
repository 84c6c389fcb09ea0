#pragma once
// A plain ZIP archive of whole files: stored entries (no compression), CRC-32, names in
// UTF-8 (flag bit 11), a fixed time, so the same files always give the same bytes and any
// archive tool can look inside. The reader takes only that form and checks everything as
// outside input: every size against the file, every CRC, every name (no way out of the folder
// it is put into, on either system), and the limits it is given.

#include <cstdint>
#include <string>
#include <vector>

struct ZipEntry {
    // '/' between folders, UTF-8.
    std::string name;
    std::vector<uint8_t> bytes;
};

// Why an archive was refused. NONE: it was read whole.
enum class ZipFault {
    NONE,
    // No end record: not a ZIP at all.
    NOT_A_ZIP,
    // The file ends inside a record, or a record points past the file.
    TRUNCATED,
    // The records disagree with each other or with the bytes they hold.
    SIZES_LIE,
    BAD_CRC,
    // Compressed, encrypted, split over disks or the 64-bit form: not what the writer makes.
    UNSUPPORTED,
    TOO_MANY_ENTRIES,
    TOO_LARGE,
    // A name that could leave the folder, or that no file system would keep as it stands.
    UNSAFE_NAME,
    // Two entries that name the same file (as Windows compares names).
    DUPLICATE_NAME,
};

struct ZipLimits {
    size_t maxEntries = 0;
    size_t maxEntryBytes = 0;
    size_t maxTotalBytes = 0;
};

struct ZipRead {
    ZipFault fault = ZipFault::NONE;
    // In the archive's order; empty unless the fault is NONE.
    std::vector<ZipEntry> entries;
};

uint32_t Crc32(const uint8_t* bytes, size_t count);

// The archive of the entries, in their order. The names must be safe (`IsSafeEntryName`).
std::vector<uint8_t> WriteZip(const std::vector<ZipEntry>& entries);
// Every entry, or the first fault found; nothing of a refused archive is given back.
ZipRead ReadZip(const std::vector<uint8_t>& bytes, const ZipLimits& limits);

// Whether a name may be put under a folder on Windows and elsewhere and stay there: UTF-8,
// '/' between its parts, no empty, "." or ".." part, no drive, no '\', no leading '/', none
// of the characters or device names Windows refuses, no part that ends in a dot or a space.
bool IsSafeEntryName(const std::string& name);
// The name as Windows compares names: ASCII letters folded.
std::string EntryNameKey(const std::string& name);
