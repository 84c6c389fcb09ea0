/*
 * Loads a picture file in two stages: CheckImage24File judges the headers and the file length,
 * then LoadFromFile takes memory, passes over the gap before the pixels and reads them. The
 * picture itself changes only in the closing Adopt, so a failure at an earlier step leaves the old
 * one in place. Reading runs forward without seeking, so the file must stand at its beginning when
 * LoadFromFile is called. LoadFromFileName adds opening and closing by name.
 */
#include "render/Image24.h"

#include "base/Log.h"
#include "files/FileManager.h"
#include "render/DIBHeader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// A read that reports success but delivers fewer bytes than asked, as at the end of a file, counts
// as a failure too.
bool ReadExactly(CFile& file, void* buffer, int32_t count) {
    int32_t got = 0;
    return file.Read(buffer, count, &got) && got == count;
}

// Skips bytes between the info header and the pixels; false when the file ends first.
bool Skip(CFile& file, int32_t count) {
    // A gap of 346 bytes is read in steps of 256 and 90. A count of 0, when the pixels follow the
    // headers directly, reads nothing and succeeds.
    uint8_t scratch[256];
    while (count > 0) {
        const int32_t step = std::min<int32_t>(count, sizeof scratch);
        if (!ReadExactly(file, scratch, step))
            return false;
        count -= step;
    }
    return true;
}

} // namespace

// Each length test comes before the fields it covers are read, so head may hold fewer than 54
// bytes. The width, height and offset in shape are set only once the format is accepted, and
// pixelBytes only after those three pass their tests.
Image24FileProblem CheckImage24File(const uint8_t* head, int64_t headBytes, int64_t fileSize,
                                    Image24FileShape* shape) {
    if (headBytes < DIB_FILE_HEADER_SIZE || ReadLE16(head + DIB_FILE_SIGNATURE) != DIB_SIGNATURE)
        return IMAGE24_FILE_NOT_K2;
    if (headBytes < DIB_HEADERS_SIZE)
        return IMAGE24_FILE_SHORT_INFO;
    const uint8_t* info = head + DIB_FILE_HEADER_SIZE;
    const uint32_t infoSize = ReadLE32(info + DIB_INFO_SIZE);
    const uint16_t bitCount = ReadLE16(info + DIB_INFO_BITCOUNT);
    // Only what the copies can work on is taken: a 24-bit uncompressed bottom-up picture.
    if (infoSize < static_cast<uint32_t>(DIB_INFO_HEADER_SIZE) || bitCount != 24 ||
        ReadLE32(info + DIB_INFO_COMPRESSION) != 0)
        return IMAGE24_FILE_NOT_24_BITS;
    shape->width = static_cast<int32_t>(ReadLE32(info + DIB_INFO_WIDTH));
    // A top-down bitmap stores a negative height, so it is refused by the size test below.
    shape->height = static_cast<int32_t>(ReadLE32(info + DIB_INFO_HEIGHT));
    shape->offset = ReadLE32(head + DIB_FILE_PIXEL_OFFSET);
    if (shape->width <= 0 || shape->height <= 0 || shape->width > IMAGE_MAX_SIDE ||
        shape->height > IMAGE_MAX_SIDE)
        return IMAGE24_FILE_BAD_SIZE;
    if (shape->offset < static_cast<uint32_t>(DIB_HEADERS_SIZE))
        return IMAGE24_FILE_BAD_OFFSET;
    // The side limit must be tested first: the largest picture then takes 49152 * 16384 =
    // 805306368 bytes, which fits both this unsigned product and the signed count LoadFromFile
    // reads with.
    shape->pixelBytes =
        static_cast<uint32_t>(Image24Stride(shape->width)) * static_cast<uint32_t>(shape->height);
    // Added in 64 bits, as a 32-bit sum would wrap for an offset near 4 GB and let a short file
    // pass.
    if (int64_t(shape->offset) + int64_t(shape->pixelBytes) > fileSize)
        return IMAGE24_FILE_SHORT_PIXELS;
    return IMAGE24_FILE_OK;
}

bool CImage24::LoadFromFile(CFile& file) {
    uint8_t head[DIB_HEADERS_SIZE] = {};
    int32_t got = 0;
    // The count in got decides, not the returned value: a file with the right signature but only
    // 20 bytes ends as IMAGE24_FILE_SHORT_INFO.
    file.Read(head, DIB_HEADERS_SIZE, &got);
    Image24FileShape shape;
    // The whole file must hold the pixels before memory is taken for them.
    switch (CheckImage24File(head, got, file.GetSize(), &shape)) {
    case IMAGE24_FILE_OK:
        break;
    case IMAGE24_FILE_NOT_K2:
        WriteLog("Not a bitmap file");
        return false;
    case IMAGE24_FILE_SHORT_INFO:
        WriteLog("CImage24::LoadFromFile: the info header is short");
        return false;
    case IMAGE24_FILE_NOT_24_BITS:
        WriteLog("CImage24::LoadFromFile: not a 24-bit uncompressed image");
        return false;
    case IMAGE24_FILE_BAD_SIZE:
        WriteLog("CImage24::LoadFromFile: bad width or height %i x %i",
                 static_cast<int>(shape.width), static_cast<int>(shape.height));
        return false;
    case IMAGE24_FILE_BAD_OFFSET:
        WriteLog("CImage24::LoadFromFile: bad pixel data offset %i",
                 static_cast<int>(shape.offset));
        return false;
    case IMAGE24_FILE_SHORT_PIXELS:
        WriteLog("CImage24::LoadFromFile: the pixel data is short");
        return false;
    }
    ImageHeader info{};
    // Only the first 40 bytes of a longer info header are kept, though its size field still states
    // the longer length.
    std::memcpy(&info, head + DIB_FILE_HEADER_SIZE, DIB_INFO_HEADER_SIZE);
    info.colour0 = 0;
    const uint32_t size = shape.pixelBytes;
    std::unique_ptr<uint8_t[]> pixels = AllocatePixels(size);
    if (pixels == nullptr) {
        WriteLog("CImage24::LoadFromFile: out of memory");
        return false;
    }
    // The headers are already read, so an offset of 54 leaves nothing to skip.
    if (!Skip(file, static_cast<int32_t>(shape.offset) - DIB_HEADERS_SIZE) ||
        !ReadExactly(file, pixels.get(), static_cast<int32_t>(size))) {
        WriteLog("CImage24::LoadFromFile: the pixel data is short");
        return false;
    }
    Adopt(info, std::move(pixels), size);
    return true;
}

bool CImage24::LoadFromFileName(const char* relativeName) {
    CFileManager file(true);
    if (!file.OpenForRead(relativeName)) {
        file.Close();
        WriteLog("Failed to open file");
        return false;
    }
    const bool loaded = LoadFromFile(file);
    file.Close();
    // Follows the line in which LoadFromFile has already logged the exact cause.
    if (!loaded)
        WriteLog("Failed to load file");
    return loaded;
}
