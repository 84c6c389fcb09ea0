// The plain archive: what goes in comes out byte for byte, the same files give the same bytes,
// and every damage, lie and unsafe name is refused with nothing given back.
#include "files/ZipArchive.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds archives in memory with WriteZip, reads them back with ReadZip and compares the entries
// or the fault that comes out. Sample supplies the files and Roomy the limits for most reads. The
// damage cases patch a finished archive at fixed header offsets through SetLe16 and SetLe32, with
// CentralOffset finding the directory, so they depend on the order, names and contents that Sample
// gives. The tests share no state: each one writes its own archives, and each damage works on its
// own copy.
ZipEntry Entry(const std::string& name, const std::string& text) {
    return ZipEntry{name, std::vector<uint8_t>(text.begin(), text.end())};
}

// Far above what Sample needs, so a fault under these limits comes from the archive itself. The
// damage case that claims a size of 1 << 20 relies on maxEntryBytes being no smaller than that.
ZipLimits Roomy() {
    ZipLimits limits;
    limits.maxEntries = 100;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 1 << 22;
    return limits;
}

// The order is part of the contract: the damage cases patch the first entry knowing that its name
// has 9 bytes and its content 7, and reach the second directory record from there. Append new
// files rather than putting them in front.
std::vector<ZipEntry> Sample() {
    // The explicit length 7 on the second entry keeps the zero bytes, where a plain C string would
    // end after the first byte.
    std::vector<ZipEntry> entries = {Entry("first.txt", "first\r\n"),
                                     Entry("save002/page01.sav", std::string("\x08\0\0\0MOX", 7)),
                                     Entry("empty", ""),
                                     Entry("Zoë/été.txt", "français"),
                                     Entry("日本/アルバム.sav", "日本語"),
                                     Entry("Ελληνικά/Русский", "two alphabets")};
    ZipEntry binary;
    binary.name = "binary.bin";
    // Each byte value once, 256 bytes in all, which makes this the largest entry; the limit cases
    // count on that size.
    for (int k = 0; k < 256; ++k)
        binary.bytes.push_back(static_cast<uint8_t>(k));
    entries.push_back(binary);
    return entries;
}

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
    // The top byte is widened before its shift because a uint8_t promotes to int, and 0x80 or more
    // shifted by 24 would not fit a signed int. The caller must leave four bytes from the offset
    // on.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

void SetLe16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void SetLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    SetLe16(bytes, at, value & 0xFFFF);
    SetLe16(bytes, at + 2, value >> 16);
}

// Where the central directory starts, read from the end record.
size_t CentralOffset(const std::vector<uint8_t>& bytes) {
    // The end record takes 22 bytes when no archive comment follows it, and the directory's offset
    // is its field at 16. This holds only for an undamaged archive of at least that length.
    return Le32(bytes, bytes.size() - 22 + 16);
}

} // namespace

TEST(ZipArchive, WhatGoesInComesOutByteForByte) {
    const std::vector<ZipEntry> entries = Sample();
    const ZipRead read = ReadZip(WriteZip(entries), Roomy());
    ASSERT_EQ(read.fault, ZipFault::NONE);
    // Asserted, not expected, because the loop indexes both lists by the same number.
    ASSERT_EQ(read.entries.size(), entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(read.entries[k].name, entries[k].name);
        EXPECT_EQ(read.entries[k].bytes, entries[k].bytes) << entries[k].name;
    }
    // No entries at all is still a valid archive, not a fault.
    EXPECT_EQ(ReadZip(WriteZip({}), Roomy()).fault, ZipFault::NONE);
}

TEST(ZipArchive, IsThePlainFormAnyToolReads) {
    const std::string digits = "123456789";
    // The standard check value of CRC-32, so the checksum is measured against the published
    // algorithm and not merely against its own writer.
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0xCBF43926u);
    const std::vector<uint8_t> bytes = WriteZip(Sample());
    EXPECT_EQ(bytes, WriteZip(Sample())) << "the same files give the same bytes";
    ASSERT_EQ(Le32(bytes, 0), 0x04034B50u);
    // Stored, and the names flagged as UTF-8, in the local and the central header.
    EXPECT_EQ(bytes[8] | (bytes[9] << 8), 0);
    EXPECT_EQ(bytes[6] | (bytes[7] << 8), 0x0800);
    const size_t central = CentralOffset(bytes);
    // The offsets below mean something only if a directory record really starts here. Its flags
    // and method lie two bytes further in than in the local header.
    ASSERT_EQ(Le32(bytes, central), 0x02014B50u);
    EXPECT_EQ(bytes[central + 8] | (bytes[central + 9] << 8), 0x0800);
    EXPECT_EQ(bytes[central + 10] | (bytes[central + 11] << 8), 0);
}

TEST(ZipArchive, RefusesEveryDamageAndGivesNothingBack) {
    const std::vector<uint8_t> good = WriteZip(Sample());
    // Both offsets are taken from the undamaged archive and captured by reference in the cases.
    // They stay right because the cases that use them overwrite bytes in place and never change
    // the length.
    const size_t central = CentralOffset(good);
    const size_t end = good.size() - 22;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        ZipFault fault;
    };
    const Case cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, ZipFault::NOT_A_ZIP},
        {"text", [](std::vector<uint8_t>& b) { b.assign(100, 'a'); }, ZipFault::NOT_A_ZIP},
        {"cut in half", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); },
         ZipFault::TRUNCATED},
        {"last byte cut", [](std::vector<uint8_t>& b) { b.pop_back(); }, ZipFault::TRUNCATED},
        {"a byte of a file changed", [](std::vector<uint8_t>& b) { b[30 + 9 + 2] ^= 0x01; },
         ZipFault::BAD_CRC},
        {"a stored CRC changed",
         [&](std::vector<uint8_t>& b) {
             // The CRC is changed alike in the local header and the directory, so the two agree
             // and only the content can contradict them.
             b[14] ^= 0xFF;
             b[central + 16] ^= 0xFF;
         },
         ZipFault::BAD_CRC},
        {"the directory's size says more than there is",
         [&](std::vector<uint8_t>& b) { SetLe32(b, end + 12, Le32(b, end + 12) + 10); },
         ZipFault::TRUNCATED},
        {"the directory's size says less than there is",
         [&](std::vector<uint8_t>& b) { SetLe32(b, end + 12, Le32(b, end + 12) - 1); },
         ZipFault::SIZES_LIE},
        {"an entry's size lies in the directory alone",
         [&](std::vector<uint8_t>& b) {
             // Both size fields of the directory say 3 while the local header keeps 7, so the
             // directory agrees with itself and only the comparison of the two headers shows the
             // lie.
             SetLe32(b, central + 20, 3);
             SetLe32(b, central + 24, 3);
         },
         ZipFault::SIZES_LIE},
        {"an entry's size reaches past the file",
         [&](std::vector<uint8_t>& b) {
             // All four size fields agree on 1 << 20, which Roomy still permits, so what remains
             // wrong is that the data would run past the end of the archive.
             SetLe32(b, 18, 1 << 20);
             SetLe32(b, 22, 1 << 20);
             SetLe32(b, central + 20, 1 << 20);
             SetLe32(b, central + 24, 1 << 20);
         },
         ZipFault::TRUNCATED},
        {"the sizes of stored and plain differ",
         [&](std::vector<uint8_t>& b) { SetLe32(b, central + 20, 1); }, ZipFault::SIZES_LIE},
        {"an entry points at another's header",
         [&](std::vector<uint8_t>& b) {
             // A directory record is 46 bytes plus its name, here the 9 of "first.txt", so this is
             // the second one. Its field at 42 is the offset of the local header, and 0 leads to
             // the first file. Both files hold 7 bytes, so their sizes alone would not tell them
             // apart.
             const size_t second = central + 46 + 9;
             SetLe32(b, second + 42, 0);
         },
         ZipFault::SIZES_LIE},
        {"compressed",
         [&](std::vector<uint8_t>& b) {
             // Method 8 is deflate, set in both headers so that they do not contradict each other.
             SetLe16(b, 8, 8);
             SetLe16(b, central + 10, 8);
         },
         ZipFault::UNSUPPORTED},
        {"encrypted",
         [&](std::vector<uint8_t>& b) {
             // Bit 0 marks encryption; 0x0800 keeps the UTF-8 flag as it was written.
             SetLe16(b, 6, 0x0801);
             SetLe16(b, central + 8, 0x0801);
         },
         ZipFault::UNSUPPORTED},
        {"split over disks", [&](std::vector<uint8_t>& b) { SetLe16(b, end + 4, 1); },
         ZipFault::UNSUPPORTED},
        {"the 64-bit form", [&](std::vector<uint8_t>& b) { SetLe32(b, end + 16, 0xFFFFFFFF); },
         ZipFault::UNSUPPORTED},
        {"a count of entries that lies",
         [&](std::vector<uint8_t>& b) {
             // The count for this disk and the total count are changed together, so they match
             // each other but not the seven records present.
             SetLe16(b, end + 8, 3);
             SetLe16(b, end + 10, 3);
         },
         ZipFault::SIZES_LIE},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        const ZipRead read = ReadZip(bytes, Roomy());
        EXPECT_EQ(read.fault, c.fault) << c.what;
        EXPECT_TRUE(read.entries.empty()) << c.what;
    }
}

TEST(ZipArchive, RefusesMoreThanItsLimits) {
    const std::vector<uint8_t> bytes = WriteZip(Sample());
    struct Case {
        size_t entries, entryBytes, totalBytes;
        ZipFault fault;
    };
    // Sample has 7 entries, the largest of 256 bytes, and about 300 bytes together. The first row
    // therefore sits exactly on two limits, which are inclusive. In the last row each file fits
    // 256 but their sum does not.
    const Case cases[] = {
        {Sample().size(), 256, 1024, ZipFault::NONE},
        {Sample().size() - 1, 256, 1024, ZipFault::TOO_MANY_ENTRIES},
        {Sample().size(), 255, 1024, ZipFault::TOO_LARGE},
        {Sample().size(), 256, 256, ZipFault::TOO_LARGE},
    };
    for (const Case& c : cases) {
        ZipLimits limits;
        limits.maxEntries = c.entries;
        limits.maxEntryBytes = c.entryBytes;
        limits.maxTotalBytes = c.totalBytes;
        EXPECT_EQ(ReadZip(bytes, limits).fault, c.fault)
            << c.entries << " " << c.entryBytes << " " << c.totalBytes;
    }
}

TEST(ZipArchive, NamesAreCheckedAsOutsideInput) {
    // Near misses that must pass: "contact" and "console" only begin like the device name CON, and
    // "..a" and "a..b" contain two dots without being a parent step.
    const char* const safe[] = {"save002/page01.sav", "a b/c.txt", "Zoë/été.txt",
                                "日本/アルバム.sav",  "Ελληνικά",  "contact/x",
                                "console.sav",        "..a",       "a..b"};
    for (const char* name : safe) {
        EXPECT_TRUE(IsSafeEntryName(name)) << name;
        EXPECT_EQ(ReadZip(WriteZip({Entry(name, "x")}), Roomy()).fault, ZipFault::NONE) << name;
    }
    // Beside path tricks and device names stand malformed UTF-8: an overlong slash, a surrogate, a
    // character cut short and a byte that UTF-8 never uses. The last two names test length, first
    // of a whole name and then of one part within a shorter name.
    const std::string unsafe[] = {"",
                                  "..",
                                  "../x",
                                  "a/../../x",
                                  "a/./b",
                                  "/etc/passwd",
                                  "C:/Windows/x",
                                  "C:x",
                                  "a\\b",
                                  "..\\x",
                                  "\\\\server\\share\\x",
                                  "a//b",
                                  "a/",
                                  "CON",
                                  "nul.txt",
                                  "a/aux",
                                  "Com1.sav",
                                  "a.",
                                  "a ",
                                  "a\x01z",
                                  "a*b",
                                  "a?b",
                                  "a|b",
                                  "\xC0\xAF",
                                  "\xED\xA0\x80",
                                  "\xE6\x97",
                                  "\xFF",
                                  std::string(513, 'a'),
                                  std::string(256, 'a') + "/b"};
    for (const std::string& name : unsafe) {
        EXPECT_FALSE(IsSafeEntryName(name)) << name;
        // WriteZip does not refuse such names, so the reader has to. The good entry comes first to
        // show that it is not handed back either.
        const ZipRead read = ReadZip(WriteZip({Entry("fine", "1"), Entry(name, "x")}), Roomy());
        EXPECT_EQ(read.fault, ZipFault::UNSAFE_NAME) << name;
        EXPECT_TRUE(read.entries.empty()) << name;
    }
}

TEST(ZipArchive, RefusesTwoEntriesOfOneFile) {
    // Names that differ only in case count as one file, and a name cannot be both a file and a
    // folder. The last row combines the two rules, with the folder coming first.
    const std::vector<std::vector<ZipEntry>> cases = {
        {Entry("a.txt", "1"), Entry("a.txt", "2")},
        {Entry("a.txt", "1"), Entry("A.TXT", "2")},
        {Entry("a", "1"), Entry("a/b", "2")},
        {Entry("A/b", "1"), Entry("a", "2")},
    };
    for (const std::vector<ZipEntry>& entries : cases)
        EXPECT_EQ(ReadZip(WriteZip(entries), Roomy()).fault, ZipFault::DUPLICATE_NAME)
            << entries[0].name << " " << entries[1].name;
}
