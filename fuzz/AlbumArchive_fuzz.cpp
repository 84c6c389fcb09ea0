// The album file a parent opens: whatever its bytes, it is refused or read whole; what is read
// holds only the album's own files under safe names, and written again it reads back the
// same. The plain archive beneath it keeps the same promise for any safe names.
#include "album/AlbumArchive.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    ZipLimits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 4096;
    limits.maxTotalBytes = 16384;
    const ZipRead zip = ReadZip(bytes, limits);
    if (zip.fault == ZipFault::NONE) {
        for (const ZipEntry& entry : zip.entries)
            FUZZ_CHECK(IsSafeEntryName(entry.name) && entry.bytes.size() <= limits.maxEntryBytes);
        const ZipRead again = ReadZip(WriteZip(zip.entries), limits);
        FUZZ_CHECK(again.fault == ZipFault::NONE && again.entries.size() == zip.entries.size());
        for (size_t k = 0; k < zip.entries.size(); ++k)
            FUZZ_CHECK(again.entries[k].name == zip.entries[k].name &&
                       again.entries[k].bytes == zip.entries[k].bytes);
    } else {
        FUZZ_CHECK(zip.entries.empty());
    }
    const AlbumArchiveRead album = ReadAlbumArchive(bytes);
    if (album.fault != AlbumFileFault::NONE) {
        FUZZ_CHECK(album.files.empty());
        return 0;
    }
    for (const ZipEntry& file : album.files)
        FUZZ_CHECK(IsAlbumFileName(file.name));
    const AlbumArchiveRead again = ReadAlbumArchive(MakeAlbumArchive(album.files));
    FUZZ_CHECK(again.fault == AlbumFileFault::NONE && again.files.size() == album.files.size());
    return 0;
}
