/*
 * Builds and reads ZIP archives held whole in memory. WriteZip goes over the entries once,
 * appending each local header and its bytes to the output while a second buffer collects the
 * matching directory records; that buffer and the end record follow last. ReadZip works from the
 * back: the end record gives the directory, the directory gives a list of entries, and after the
 * whole list has passed its checks the local headers are visited and the bytes copied out. Both
 * rely on the same constants and CRC, so a change to the form on one side needs its match on the
 * other.
 */
#include "files/ZipArchive.h"

#include "base/LittleEndian.h"

#include <array>
#include <set>

namespace {

// Read as little-endian numbers: 0x04034B50 lies in the file as 50 4B 03 04, the letters "PK" and
// then 3 and 4.
constexpr uint32_t LOCAL_SIGNATURE = 0x04034B50;
constexpr uint32_t CENTRAL_SIGNATURE = 0x02014B50;
constexpr uint32_t END_SIGNATURE = 0x06054B50;
// The fixed part of each record; names, extra fields and comments come after it and are counted
// apart.
constexpr size_t LOCAL_SIZE = 30;
constexpr size_t CENTRAL_SIZE = 46;
constexpr size_t END_SIZE = 22;
// The comment's length is a 16-bit field, which bounds how far back FindEnd has to search.
constexpr size_t MAX_COMMENT = 0xFFFF;
// Stored, in the form of version 1.0; the names' UTF-8 flag; 1 January 1980, midnight.
constexpr uint16_t VERSION_STORED = 10;
// Made on a system whose names are bytes (Unix, 2.0): tools then take the names as UTF-8
// instead of an old DOS code page, and give the files plain read and write rights.
constexpr uint16_t MADE_BY = (3 << 8) | 20;
// The upper half of the external attributes holds the Unix mode: a regular file, 0644. It has
// meaning because MADE_BY names Unix as the system.
constexpr uint32_t PLAIN_FILE_RIGHTS = 0100644u << 16;
constexpr uint16_t FLAG_UTF8 = 0x0800;
constexpr uint16_t METHOD_STORED = 0;
constexpr uint16_t FIXED_TIME = 0;
// A DOS date packs the years since 1980 from bit 9, the month from bit 5 and the day below: 0, 1
// and 1 give 33.
constexpr uint16_t FIXED_DATE = (1 << 5) | 1;
// Marks of the 64-bit form, which the writer never needs.
constexpr uint16_t MANY_ENTRIES = 0xFFFF;
constexpr uint32_t LARGE_SIZE = 0xFFFFFFFF;
// Longer than any path the album makes, well inside what Windows takes.
constexpr size_t MAX_NAME_BYTES = 512;
constexpr size_t MAX_PART_BYTES = 255;

// Built on the first call and shared afterwards. Each entry is the remainder of one byte value,
// worked out lowest bit first with the reversed CRC-32 polynomial. For n = 128, seven shifts leave
// 1 and the eighth step gives 0xEDB88320.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> made = {};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    return table;
}

// Does no bounds check: the caller must already have shown that both bytes lie inside the buffer.
// Get32 asks the same for its four.
uint16_t Get16(const std::vector<uint8_t>& in, size_t at) {
    return ReadLE16(in.data() + at);
}

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
    return ReadLE32(in.data() + at);
}

bool IsAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        // C0 and C1 could begin only overlong forms, and F5 upwards only codes past U+10FFFF, so
        // they fall through to the refusal together with stray continuation bytes.
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t more = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // i + more is the index of the sequence's last byte. With E2 at index 0 of a two-byte
        // text, 0 + 2 >= 2 refuses it before the loop reads past the end.
        if (i + more >= text.size())
            return false;
        for (size_t k = 1; k <= more; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 starts with code 3 and becomes (3 << 6)
            // | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // The lead byte alone cannot rule out overlong forms of three or four bytes: E0 80 80
        // passes the loop with code 0, and is refused here because 0 is below 0x800.
        const uint32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// Changes ASCII letters alone and does not depend on the locale. Bytes from 0x80 up stay as they
// are, so UTF-8 sequences remain whole.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// CON, NUL, COM1 and the others name a device in every folder, with any extension.
bool IsDeviceName(const std::string& part) {
    // Cut at the first dot, not the last: "con.tar.gz" gives "CON". Without a dot, find returns
    // npos and substr takes the whole part.
    const std::string base = Upper(part.substr(0, part.find('.')));
    static const std::set<std::string> devices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    return devices.count(base) > 0;
}

bool IsSafePart(const std::string& part) {
    // The empty test must come first, since back() below needs at least one character. The length
    // is counted in bytes, not letters.
    if (part.empty() || part == "." || part == ".." || part.size() > MAX_PART_BYTES)
        return false;
    const char last = part.back();
    return last != '.' && last != ' ' && !IsDeviceName(part);
}

// What ReadZip keeps of one directory record until it can be compared with the local header.
// `size` is the full size, `stored` the size in the archive, and `offset` counts from the start of
// the file.
struct Central {
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t size = 0;
    uint32_t stored = 0;
    uint32_t offset = 0;
    std::string name;
};

// The entry's local header agrees with its central one; `data` is where its bytes begin.
ZipFault ReadLocal(const std::vector<uint8_t>& bytes, const Central& entry, size_t end,
                   size_t& data) {
    const size_t at = entry.offset;
    // ReadZip passes the start of the directory as `end`, so neither a local header nor its data
    // may reach into the directory.
    if (at + LOCAL_SIZE > end)
        return ZipFault::TRUNCATED;
    if (Get32(bytes, at) != LOCAL_SIGNATURE)
        return ZipFault::SIZES_LIE;
    // The lengths come from the local header itself, because its extra field may differ in length
    // from the one in the directory and decides where the data begins.
    const size_t nameLength = Get16(bytes, at + 26);
    const size_t extraLength = Get16(bytes, at + 28);
    if (at + LOCAL_SIZE + nameLength + extraLength > end)
        return ZipFault::TRUNCATED;
    const std::string name(bytes.begin() + static_cast<std::ptrdiff_t>(at + LOCAL_SIZE),
                           bytes.begin() +
                               static_cast<std::ptrdiff_t>(at + LOCAL_SIZE + nameLength));
    // The time, the date and the version needed are not compared.
    if (Get16(bytes, at + 6) != entry.flags || Get16(bytes, at + 8) != entry.method ||
        Get32(bytes, at + 14) != entry.crc || Get32(bytes, at + 18) != entry.stored ||
        Get32(bytes, at + 22) != entry.size || name != entry.name)
        return ZipFault::SIZES_LIE;
    // Set before the last check, so the caller may use `data` only when the result is NONE.
    data = at + LOCAL_SIZE + nameLength + extraLength;
    if (data + entry.size > end)
        return ZipFault::TRUNCATED;
    return ZipFault::NONE;
}

// Where the end record lies: the last one whose comment reaches exactly to the file's end.
bool FindEnd(const std::vector<uint8_t>& bytes, size_t& end) {
    if (bytes.size() < END_SIZE)
        return false;
    // The end record can start no later than `last`, where its comment is empty, and no earlier
    // than `first`, where the comment has its greatest length.
    const size_t last = bytes.size() - END_SIZE;
    const size_t first = last > MAX_COMMENT ? last - MAX_COMMENT : 0;
    // Counts down with the decrement inside the test, so that index 0 is tried and the unsigned
    // index never wraps in the body. For an empty archive of 22 bytes, `at` starts at 1 and the
    // body runs once with 0.
    for (size_t at = last + 1; at-- > first;) {
        // The signature may also turn up by chance in the comment or in data, so the comment
        // length must agree with the file's size as well.
        if (Get32(bytes, at) == END_SIGNATURE &&
            at + END_SIZE + Get16(bytes, at + 20) == bytes.size()) {
            end = at;
            return true;
        }
    }
    return false;
}

ZipFault ReadCentral(const std::vector<uint8_t>& bytes, size_t& at, size_t end, Central& entry) {
    // The fixed part must fit before its fields are read; the variable lengths found there are
    // then checked together through `next`.
    if (at + CENTRAL_SIZE > end)
        return ZipFault::TRUNCATED;
    if (Get32(bytes, at) != CENTRAL_SIGNATURE)
        return ZipFault::SIZES_LIE;
    entry.flags = Get16(bytes, at + 8);
    entry.method = Get16(bytes, at + 10);
    entry.crc = Get32(bytes, at + 16);
    entry.stored = Get32(bytes, at + 20);
    entry.size = Get32(bytes, at + 24);
    const size_t nameLength = Get16(bytes, at + 28);
    const size_t extraLength = Get16(bytes, at + 30);
    const size_t commentLength = Get16(bytes, at + 32);
    const uint16_t disk = Get16(bytes, at + 34);
    entry.offset = Get32(bytes, at + 42);
    const size_t next = at + CENTRAL_SIZE + nameLength + extraLength + commentLength;
    if (next > end)
        return ZipFault::TRUNCATED;
    entry.name.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + CENTRAL_SIZE),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + CENTRAL_SIZE + nameLength));
    // Steps over the extra field and the comment without looking at them. `at` has moved even when
    // a check below refuses the record, so a caller must stop on a fault.
    at = next;
    // Encrypted, compressed, followed by a descriptor, on another disk or in the 64-bit form.
    if ((entry.flags & ~FLAG_UTF8) != 0 || entry.method != METHOD_STORED || disk != 0 ||
        entry.size == LARGE_SIZE || entry.stored == LARGE_SIZE || entry.offset == LARGE_SIZE)
        return ZipFault::UNSUPPORTED;
    // Stored bytes are not transformed, so the two sizes must be equal; from here on `size` alone
    // serves to find and copy the data.
    if (entry.stored != entry.size)
        return ZipFault::SIZES_LIE;
    // Without the flag a name is in an old code page: only plain ASCII reads the same.
    if (!IsSafeEntryName(entry.name) || ((entry.flags & FLAG_UTF8) == 0 && !IsAscii(entry.name)))
        return ZipFault::UNSAFE_NAME;
    return ZipFault::NONE;
}

} // namespace

// The register starts as all ones and is inverted at the end, as the ZIP form of CRC-32 requires.
// With count 0 the two cancel and the result is 0, the CRC of an empty file.
uint32_t Crc32(const uint8_t* bytes, size_t count) {
    const std::array<uint32_t, 256>& table = CrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES || !IsUtf8(name))
        return false;
    // Refusing ':' rules out drive names, and refusing '\' leaves '/' as the one separator the
    // split below has to know. Bytes from 0x80 up pass, as IsUtf8 has already judged them.
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::string("\\:*?\"<>|").find(c) != std::string::npos)
            return false;
    }
    // Every part between slashes is judged, the last one included. "/a", "a//b" and "a/" each
    // yield an empty part and are refused, so an entry that stands for a folder itself is not
    // accepted.
    size_t begin = 0;
    for (;;) {
        const size_t slash = name.find('/', begin);
        const std::string part =
            name.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        if (!IsSafePart(part))
            return false;
        if (slash == std::string::npos)
            return true;
        begin = slash + 1;
    }
}

// A key for comparing, not for showing: "Page.dat" and "PAGE.DAT" share one, while ReadZip returns
// the name in its own spelling.
std::string EntryNameKey(const std::string& name) {
    return Upper(name);
}

std::vector<uint8_t> WriteZip(const std::vector<ZipEntry>& entries) {
    std::vector<uint8_t> out;
    std::vector<uint8_t> central;
    for (const ZipEntry& entry : entries) {
        // Taken before the header is appended, since the directory must point at the header and
        // not at the data. After a first entry "a" of 5 bytes, the second offset is 30 + 1 + 5 =
        // 36.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = Crc32(entry.bytes.data(), entry.bytes.size());
        const uint32_t size = static_cast<uint32_t>(entry.bytes.size());
        const uint16_t flags = FLAG_UTF8;
        AppendLE32(out, LOCAL_SIGNATURE);
        AppendLE16(out, VERSION_STORED);
        AppendLE16(out, flags);
        AppendLE16(out, METHOD_STORED);
        AppendLE16(out, FIXED_TIME);
        AppendLE16(out, FIXED_DATE);
        AppendLE32(out, crc);
        // The stored size and then the full size, equal because nothing is compressed; ReadCentral
        // refuses a record where they differ.
        AppendLE32(out, size);
        AppendLE32(out, size);
        AppendLE16(out, static_cast<uint32_t>(entry.name.size()));
        AppendLE16(out, 0);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());

        AppendLE32(central, CENTRAL_SIGNATURE);
        AppendLE16(central, MADE_BY);
        AppendLE16(central, VERSION_STORED);
        AppendLE16(central, flags);
        AppendLE16(central, METHOD_STORED);
        AppendLE16(central, FIXED_TIME);
        AppendLE16(central, FIXED_DATE);
        AppendLE32(central, crc);
        AppendLE32(central, size);
        AppendLE32(central, size);
        AppendLE16(central, static_cast<uint32_t>(entry.name.size()));
        AppendLE16(central, 0); // extra
        AppendLE16(central, 0); // comment
        AppendLE16(central, 0); // disk
        AppendLE16(central, 0); // internal attributes
        AppendLE32(central, PLAIN_FILE_RIGHTS);
        AppendLE32(central, offset);
        central.insert(central.end(), entry.name.begin(), entry.name.end());
    }
    // Must be taken before the directory is appended. With the single entry "a" of 5 bytes it is
    // 36, the directory takes 46 + 1 = 47 bytes, and the end record begins at 83.
    const uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    AppendLE32(out, END_SIGNATURE);
    AppendLE16(out, 0);
    AppendLE16(out, 0);
    // The entries on this disk and then in total; ReadZip refuses an archive where the two differ.
    AppendLE16(out, static_cast<uint32_t>(entries.size()));
    AppendLE16(out, static_cast<uint32_t>(entries.size()));
    AppendLE32(out, static_cast<uint32_t>(central.size()));
    AppendLE32(out, centralOffset);
    // No comment, so FindEnd meets the record at the first place it tries.
    AppendLE16(out, 0);
    return out;
}

ZipRead ReadZip(const std::vector<uint8_t>& bytes, const ZipLimits& limits) {
    ZipRead read;
    size_t end = 0;
    if (!FindEnd(bytes, end)) {
        // An archive cut short has lost its end record but not its first header.
        const bool started = bytes.size() >= 4 && Get32(bytes, 0) == LOCAL_SIGNATURE;
        read.fault = started ? ZipFault::TRUNCATED : ZipFault::NOT_A_ZIP;
        return read;
    }
    const uint16_t disk = Get16(bytes, end + 4);
    const uint16_t centralDisk = Get16(bytes, end + 6);
    const uint16_t onDisk = Get16(bytes, end + 8);
    const uint16_t count = Get16(bytes, end + 10);
    const uint32_t centralSize = Get32(bytes, end + 12);
    const uint32_t centralOffset = Get32(bytes, end + 16);
    if (disk != 0 || centralDisk != 0 || onDisk != count || count == MANY_ENTRIES ||
        centralSize == LARGE_SIZE || centralOffset == LARGE_SIZE) {
        read.fault = ZipFault::UNSUPPORTED;
        return read;
    }
    // Checked before the directory is walked, so the limit also bounds the work and the memory
    // spent on the list.
    if (count > limits.maxEntries) {
        read.fault = ZipFault::TOO_MANY_ENTRIES;
        return read;
    }
    // The directory must end exactly where the end record begins: 36 + 47 = 83 in the example at
    // WriteZip. The sum is made in size_t, because two 32-bit fields can add up to more than 32
    // bits hold.
    if (static_cast<size_t>(centralOffset) + centralSize != end) {
        read.fault = static_cast<size_t>(centralOffset) + centralSize > end ? ZipFault::TRUNCATED
                                                                            : ZipFault::SIZES_LIE;
        return read;
    }
    std::vector<Central> found;
    std::set<std::string> files;
    std::set<std::string> folders;
    size_t total = 0;
    size_t at = centralOffset;
    for (size_t k = 0; k < count; ++k) {
        Central entry;
        ZipFault fault = ReadCentral(bytes, at, end, entry);
        if (fault == ZipFault::NONE && entry.size > limits.maxEntryBytes)
            fault = ZipFault::TOO_LARGE;
        // Sums the sizes the directory claims, so the total limit is applied before any entry's
        // bytes are copied.
        total += entry.size;
        if (fault == ZipFault::NONE && total > limits.maxTotalBytes)
            fault = ZipFault::TOO_LARGE;
        const std::string key = EntryNameKey(entry.name);
        // Catches a repeated name, and a file whose name an earlier entry used as a folder: "a/b"
        // and then "a". The loop below catches the other order, "a" and then "a/b".
        if (fault == ZipFault::NONE && (!files.insert(key).second || folders.count(key) > 0))
            fault = ZipFault::DUPLICATE_NAME;
        // A file and a folder of one name cannot both be made.
        for (size_t slash = key.find('/'); fault == ZipFault::NONE && slash != std::string::npos;
             slash = key.find('/', slash + 1)) {
            // Each folder above the file in turn: "a/b/c" gives "a" and then "a/b". Several files
            // may share a folder, so inserting it again is no fault.
            const std::string folder = key.substr(0, slash);
            if (files.count(folder) > 0)
                fault = ZipFault::DUPLICATE_NAME;
            folders.insert(folder);
        }
        if (fault != ZipFault::NONE) {
            read.fault = fault;
            return read;
        }
        found.push_back(entry);
    }
    // `at` cannot be past `end`, as ReadCentral checks that; a difference means the directory
    // holds more bytes than the counted records use.
    if (at != end) {
        read.fault = ZipFault::SIZES_LIE;
        return read;
    }
    // Each entry's bytes lie after the one before it and before the directory: none is read
    // twice, none overlaps another's header.
    size_t after = 0;
    for (const Central& entry : found) {
        size_t data = 0;
        // Offsets must therefore rise in the directory's order, which is how WriteZip lays entries
        // out. ReadLocal is not called for one that points back.
        ZipFault fault = entry.offset < after ? ZipFault::SIZES_LIE
                                              : ReadLocal(bytes, entry, centralOffset, data);
        if (fault == ZipFault::NONE && Crc32(bytes.data() + data, entry.size) != entry.crc)
            fault = ZipFault::BAD_CRC;
        if (fault != ZipFault::NONE) {
            read.fault = fault;
            // Earlier entries may already have been copied when a later one fails, and a refused
            // archive must give none back. The returns further up need no clearing, since nothing
            // has been added by then.
            read.entries.clear();
            return read;
        }
        // The first byte past this entry's data, and the lowest offset the next header may have.
        after = data + entry.size;
        ZipEntry out;
        out.name = entry.name;
        out.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(data),
                         bytes.begin() + static_cast<std::ptrdiff_t>(data + entry.size));
        read.entries.push_back(std::move(out));
    }
    return read;
}
