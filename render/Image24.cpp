#include "render/Image24.h"

#include "base/Log.h"
#include "files/FileManager.h"
#include "render/DIBHeader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

bool ReadExactly(CFile& file, void* buffer, int32_t count) {
    int32_t got = 0;
    return file.Read(buffer, count, &got) && got == count;
}

// Skips bytes between the info header and the pixels; false when the file ends first.
bool Skip(CFile& file, int32_t count) {
    uint8_t scratch[256];
    while (count > 0) {
        const int32_t step = std::min<int32_t>(count, sizeof scratch);
        if (!ReadExactly(file, scratch, step))
            return false;
        count -= step;
    }
    return true;
}

// The key as the three bytes blue, green, red would read in a little-endian word.
uint32_t KeyInMemoryOrder(ColourValue key) {
    return (key & 0xFFu) << 16 | (key & 0xFF00u) | (key >> 16 & 0xFFu);
}

uint32_t Load24(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16;
}

// Reads 4 bytes where the pixel is known not to be the last of the memory.
uint32_t Load24Wide(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v & 0x00FFFFFFu;
}

// One row, keyed: runs of key pixels are skipped, runs of others copied in one move.
void KeyedRow(uint8_t* d, const uint8_t* s, int n, uint32_t key) {
    int i = 0;
    const int wide = n - 1; // the last pixel is read byte by byte
    while (i < n) {
        while (i < wide && Load24Wide(s + 3 * i) == key)
            ++i;
        if (i == wide && Load24(s + 3 * i) == key)
            ++i;
        const int start = i;
        while (i < wide && Load24Wide(s + 3 * i) != key)
            ++i;
        if (i == wide && Load24(s + 3 * i) != key)
            ++i;
        if (i > start)
            std::memcpy(d + 3 * start, s + 3 * start, static_cast<size_t>(3 * (i - start)));
    }
}

void StorePixel(uint8_t* d, uint32_t v) {
    const uint16_t low = static_cast<uint16_t>(v);
    std::memcpy(d, &low, 2);
    d[2] = static_cast<uint8_t>(v >> 16);
}

// One row read right to left from s (the source pixel of destination column 0). Only that
// first pixel may be the last of the source memory; the others are read as whole words.
void MirroredRow(uint8_t* d, const uint8_t* s, int n, uint32_t key, bool keyed) {
    if (n <= 0)
        return;
    uint32_t v = Load24(s);
    if (!keyed) {
        StorePixel(d, v);
        for (int i = 1; i < n; ++i)
            StorePixel(d + 3 * i, Load24Wide(s - 3 * i));
        return;
    }
    // An opaque pixel followed by another is written as a whole word: its fourth byte is
    // overwritten by the next pixel at once.
    for (int i = 1; i < n; ++i) {
        if (v == key) {
            v = Load24Wide(s - 3 * i);
            continue;
        }
        const uint32_t next = Load24Wide(s - 3 * i);
        if (next != key)
            std::memcpy(d + 3 * (i - 1), &v, 4);
        else
            StorePixel(d + 3 * (i - 1), v);
        v = next;
    }
    if (v != key)
        StorePixel(d + 3 * (n - 1), v);
}

// Moves n bytes (n > 0) between buffers that do not overlap. A sticker's runs are mostly 40
// to 280 bytes, where calling the library's memcpy costs about as much as the move itself
// (and its wide blocks that overlap each other store up to twice the bytes), so they are moved
// inline, in blocks of a fixed size that may overlap the one before them: nothing outside
// [s, s + n) is read nor outside [d, d + n) written. Sixteen bytes is the widest block every
// x86-64 processor moves in one instruction.
template <size_t Size> void CopyBlock(uint8_t* d, const uint8_t* s) {
    struct Block {
        uint8_t bytes[Size];
    } b;
    std::memcpy(&b, s, Size);
    std::memcpy(d, &b, Size);
}

// Four blocks of 16 bytes, all read before any is written. The processor holds a read back
// behind any pending write whose address matches it in the low 12 bits, which happens to a
// copy whenever source and destination lie a little under a multiple of 4 KB apart; reading
// ahead in groups keeps a copy quick wherever the two lie (measured on the stickers: a
// quarter of the time off where they fall badly, the same where they do not).
inline void CopyFourBlocks(uint8_t* d, const uint8_t* s) {
    struct Block {
        uint8_t bytes[16];
    } a, b, c, e;
    std::memcpy(&a, s, 16);
    std::memcpy(&b, s + 16, 16);
    std::memcpy(&c, s + 32, 16);
    std::memcpy(&e, s + 48, 16);
    std::memcpy(d, &a, 16);
    std::memcpy(d + 16, &b, 16);
    std::memcpy(d + 32, &c, 16);
    std::memcpy(d + 48, &e, 16);
}

// Longer moves (whole rows of a picture mirrored without a key) go to memcpy, as quick there.
constexpr size_t LONG_RUN = 1024;

inline void CopyRun(uint8_t* d, const uint8_t* s, size_t n) {
    if (n >= 16) {
        if (n > LONG_RUN) {
            std::memcpy(d, s, n);
            return;
        }
        // The first block as it falls, the middle ones on 16-byte boundaries of the
        // destination (stores across one are slower: measured, a sticker's copy takes about
        // a tenth less time so), the last one ending at n.
        CopyBlock<16>(d, s);
        size_t i = 16 - (reinterpret_cast<uintptr_t>(d) & 15);
        for (; i + 64 < n; i += 64)
            CopyFourBlocks(d + i, s + i);
        for (; i + 16 < n; i += 16)
            CopyBlock<16>(d + i, s + i);
        CopyBlock<16>(d + n - 16, s + n - 16);
    } else if (n >= 8) {
        CopyBlock<8>(d, s);
        CopyBlock<8>(d + n - 8, s + n - 8);
    } else if (n >= 4) {
        CopyBlock<4>(d, s);
        CopyBlock<4>(d + n - 4, s + n - 4);
    } else {
        CopyBlock<2>(d, s);
        CopyBlock<2>(d + n - 2, s + n - 2);
    }
}

unsigned Read16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void Append16(std::vector<uint8_t>& out, unsigned v) {
    const uint16_t value = static_cast<uint16_t>(v);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + 2);
}

} // namespace

// Every row from the top, in the order a copy reads them, one after the other in one block
// of memory: the number of runs of the row (16 bits), then for each run its start in the row
// and its length (16 bits each, in bytes: 3 * IMAGE_MAX_SIDE fits), then the pixels of all
// its runs, in order. Row y begins at rowStart[y]. A sticker's runs table and pixels stay
// as small as its opaque pixels and are read front to back, which the processor's caches
// handle best.
struct CImage24::KeyRuns {
    ColourValue key = NoColourKey;
    std::vector<uint8_t> rows;
    std::vector<uint32_t> rowStart;
};
static_assert(3 * IMAGE_MAX_SIDE <= 0xFFFF, "a run's start and length fit in 16 bits");

void CImage24::DropRuns() {
    m_Runs.reset();
    m_MirroredRuns.reset();
}

const CImage24::KeyRuns* CImage24::RunsFor(ColourValue key, bool mirrored) const {
    std::unique_ptr<KeyRuns>& slot = mirrored ? m_MirroredRuns : m_Runs;
    if (slot && slot->key == key)
        return slot.get();
    const int w = GetWidth(), h = GetHeight();
    const size_t stride = static_cast<size_t>(Image24Stride(w));
    auto runs = std::make_unique<KeyRuns>();
    runs->key = key;
    const bool keyed = key <= 0x00FFFFFFu;
    const uint32_t memKey = KeyInMemoryOrder(key);
    std::vector<uint8_t> flipped(mirrored ? 3 * static_cast<size_t>(w) : 0);
    runs->rowStart.reserve(static_cast<size_t>(h));
    std::vector<uint8_t>& out = runs->rows;
    std::vector<uint8_t> heads, pixels; // of one row
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = m_Pixels + static_cast<size_t>(h - 1 - y) * stride;
        if (mirrored) {
            for (int x = 0; x < w; ++x)
                std::memcpy(&flipped[3 * static_cast<size_t>(x)], row + 3 * (w - 1 - x), 3);
            row = flipped.data();
        }
        heads.clear();
        pixels.clear();
        unsigned count = 0;
        int x = 0;
        while (x < w) {
            while (keyed && x < w && Load24(row + 3 * x) == memKey)
                ++x;
            const int start = x;
            while (x < w && (!keyed || Load24(row + 3 * x) != memKey))
                ++x;
            if (x > start) {
                Append16(heads, 3 * static_cast<unsigned>(start));
                Append16(heads, 3 * static_cast<unsigned>(x - start));
                pixels.insert(pixels.end(), row + 3 * start, row + 3 * x);
                ++count;
            }
        }
        runs->rowStart.push_back(static_cast<uint32_t>(out.size()));
        Append16(out, count);
        out.insert(out.end(), heads.begin(), heads.end());
        out.insert(out.end(), pixels.begin(), pixels.end());
    }
    slot = std::move(runs);
    return slot.get();
}

CImage24::CImage24(int32_t width, int32_t height) {
    Create(width, height);
}

CImage24::~CImage24() {
    Free();
}

void CImage24::Free() {
    DropRuns();
    delete m_Header;
    m_Header = nullptr;
    if (m_OwnsPixels)
        delete[] m_Pixels;
    m_Pixels = nullptr;
    m_OwnsPixels = false;
    m_ImageSize = 0;
}

int CImage24::GetHeight() const {
    return m_Header != nullptr ? m_Header->height : 0;
}

int CImage24::GetWidth() const {
    return m_Header != nullptr ? m_Header->width : 0;
}

void CImage24::GetRect(Rect* out) const {
    *out = MakeRect(0, 0, GetWidth(), GetHeight());
}

int32_t CImage24::GetStride() const {
    return m_Header != nullptr ? Image24Stride(m_Header->width) : 0;
}

bool CImage24::Create(int32_t width, int32_t height) {
    Free();
    if (width <= 0 || height <= 0 || width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE)
        return false;
    const uint32_t size =
        static_cast<uint32_t>(Image24Stride(width)) * static_cast<uint32_t>(height);
    ImageHeader* header = new (std::nothrow) ImageHeader{};
    uint8_t* pixels = new (std::nothrow) uint8_t[size]();
    if (header == nullptr || pixels == nullptr) {
        delete header;
        delete[] pixels;
        return false;
    }
    header->size = IMAGE_INFO_HEADER_SIZE;
    header->width = width;
    header->height = height;
    header->planes = 1;
    header->bitCount = 24;
    m_Header = header;
    m_Pixels = pixels;
    m_ImageSize = size;
    m_OwnsPixels = true;
    return true;
}

bool CImage24::Attach(const ImageHeader* header, uint8_t* pixels) {
    if (header == nullptr || pixels == nullptr)
        return false;
    ImageHeader* copy = new (std::nothrow) ImageHeader(*header);
    if (copy == nullptr)
        return false;
    Free();
    m_Header = copy;
    m_Pixels = pixels;
    m_OwnsPixels = false;
    m_ImageSize = static_cast<uint32_t>(Image24Stride(copy->width)) *
                  static_cast<uint32_t>(std::max(copy->height, 0));
    return true;
}

Image24FileProblem CheckImage24File(const uint8_t* head, int64_t headBytes, int64_t fileSize,
                                    Image24FileShape* shape) {
    if (headBytes < IMAGE_FILE_HEADER_SIZE || head[0] != 'K' || head[1] != '2')
        return IMAGE24_FILE_NOT_K2;
    if (headBytes < IMAGE_HEADERS_SIZE)
        return IMAGE24_FILE_SHORT_INFO;
    const uint8_t* info = head + IMAGE_FILE_HEADER_SIZE;
    const uint32_t infoSize = ReadLE32(info);
    const uint16_t bitCount = static_cast<uint16_t>(info[14] | info[15] << 8);
    // Only what the copies can work on is taken: a 24-bit uncompressed bottom-up picture.
    if (infoSize < static_cast<uint32_t>(IMAGE_INFO_HEADER_SIZE) || bitCount != 24 ||
        ReadLE32(info + 16) != 0)
        return IMAGE24_FILE_NOT_24_BITS;
    shape->width = static_cast<int32_t>(ReadLE32(info + 4));
    shape->height = static_cast<int32_t>(ReadLE32(info + 8));
    shape->offset = ReadLE32(head + 10);
    if (shape->width <= 0 || shape->height <= 0 || shape->width > IMAGE_MAX_SIDE ||
        shape->height > IMAGE_MAX_SIDE)
        return IMAGE24_FILE_BAD_SIZE;
    if (shape->offset < static_cast<uint32_t>(IMAGE_HEADERS_SIZE))
        return IMAGE24_FILE_BAD_OFFSET;
    shape->pixelBytes =
        static_cast<uint32_t>(Image24Stride(shape->width)) * static_cast<uint32_t>(shape->height);
    if (int64_t(shape->offset) + int64_t(shape->pixelBytes) > fileSize)
        return IMAGE24_FILE_SHORT_PIXELS;
    return IMAGE24_FILE_OK;
}

bool CImage24::LoadFromFile(CFile& file) {
    uint8_t head[IMAGE_HEADERS_SIZE] = {};
    int32_t got = 0;
    file.Read(head, IMAGE_HEADERS_SIZE, &got);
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
    std::memcpy(&info, head + IMAGE_FILE_HEADER_SIZE, IMAGE_INFO_HEADER_SIZE);
    info.colour0 = 0;
    const uint32_t size = shape.pixelBytes;
    uint8_t* pixels = new (std::nothrow) uint8_t[size]();
    ImageHeader* header = new (std::nothrow) ImageHeader(info);
    if (pixels == nullptr || header == nullptr) {
        delete[] pixels;
        delete header;
        WriteLog("CImage24::LoadFromFile: out of memory");
        return false;
    }
    if (!Skip(file, static_cast<int32_t>(shape.offset) - IMAGE_HEADERS_SIZE) ||
        !ReadExactly(file, pixels, static_cast<int32_t>(size))) {
        delete[] pixels;
        delete header;
        WriteLog("CImage24::LoadFromFile: the pixel data is short");
        return false;
    }
    Free();
    m_Header = header;
    m_Pixels = pixels;
    m_ImageSize = size;
    m_OwnsPixels = true;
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
    if (!loaded)
        WriteLog("Failed to load file");
    return loaded;
}

const uint8_t* CImage24::PixelAddress(int x, int y) const {
    const int w = GetWidth();
    const int h = GetHeight();
    if (m_Pixels == nullptr || x < 0 || y < 0 || x >= w || y >= h)
        return nullptr;
    return m_Pixels + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(Image24Stride(w)) +
           3 * static_cast<size_t>(x);
}

uint8_t* CImage24::PixelAddress(int x, int y) {
    DropRuns();
    return const_cast<uint8_t*>(static_cast<const CImage24*>(this)->PixelAddress(x, y));
}

const uint8_t* CImage24::MirroredPixelAddress(int x, int y) const {
    if (x < 0 || x >= GetWidth())
        return nullptr;
    return PixelAddress(GetWidth() - 1 - x, y);
}

uint8_t* CImage24::MirroredPixelAddress(int x, int y) {
    DropRuns();
    return const_cast<uint8_t*>(static_cast<const CImage24*>(this)->MirroredPixelAddress(x, y));
}

namespace {
bool ColourAt(const uint8_t* p, ColourValue* colour) {
    *colour = 0;
    if (p == nullptr) {
        WriteLog("Out of range pixel coords");
        return false;
    }
    *colour = static_cast<ColourValue>(p[2]) | static_cast<ColourValue>(p[1]) << 8 |
              static_cast<ColourValue>(p[0]) << 16;
    return true;
}
} // namespace

bool CImage24::GetPixel(int x, int y, ColourValue* colour) const {
    return ColourAt(PixelAddress(x, y), colour);
}

void CImage24::SetPixel(int x, int y, ColourValue colour) {
    uint8_t* p = PixelAddress(x, y);
    if (p == nullptr)
        return;
    p[0] = static_cast<uint8_t>(colour >> 16);
    p[1] = static_cast<uint8_t>(colour >> 8);
    p[2] = static_cast<uint8_t>(colour);
}

bool CImage24::GetMirroredPixel(int x, int y, ColourValue* colour) const {
    return ColourAt(MirroredPixelAddress(x, y), colour);
}

void CImage24::Blit(CImage24* dest, int dx, int dy, int w, int h, int sx, int sy,
                    ColourValue key) const {
    CopyRows(dest, dx, dy, w, h, sx, sy, key, false);
}

void CImage24::MirrorBlit(CImage24* dest, int dx, int dy, int w, int h, int sx, int sy,
                          ColourValue key) const {
    CopyRows(dest, dx, dy, w, h, sx, sy, key, true);
}

void CImage24::CopyRows(CImage24* dest, int dx, int dy, int w, int h, int sx, int sy,
                        ColourValue key, bool mirrored) const {
    if (dest == nullptr || w <= 0 || h <= 0 || m_Pixels == nullptr || dest->m_Pixels == nullptr)
        return;
    const int64_t sw = GetWidth(), sh = GetHeight();
    const int64_t dw = dest->GetWidth(), dh = dest->GetHeight();
    // Column i and row k of the rectangle must lie inside both pictures.
    const int64_t i0 = std::max<int64_t>({0, -static_cast<int64_t>(sx), -static_cast<int64_t>(dx)});
    const int64_t i1 = std::min<int64_t>({w, sw - sx, dw - dx});
    const int64_t k0 = std::max<int64_t>({0, -static_cast<int64_t>(sy), -static_cast<int64_t>(dy)});
    const int64_t k1 = std::min<int64_t>({h, sh - sy, dh - dy});
    if (i0 >= i1 || k0 >= k1)
        return;
    const int n = static_cast<int>(i1 - i0);
    const int64_t sStride = Image24Stride(static_cast<int32_t>(sw));
    const int64_t dStride = Image24Stride(static_cast<int32_t>(dw));
    // A key above 24 bits matches no pixel.
    const bool keyed = key <= 0x00FFFFFFu;
    if (dest != this) {
        dest->DropRuns();
        // Pictures that own their pixels copy by runs; a picture drawn over itself, or one
        // whose pixels someone else may change, tests every pixel.
        if (m_OwnsPixels && (keyed || mirrored)) {
            const KeyRuns* runs = RunsFor(key, mirrored);
            const uint8_t* all = runs->rows.data();
            const uint32_t* rowStart = runs->rowStart.data() + (sy + k0);
            const int64_t rows = k1 - k0;
            // Where source column sx + i0 of the top row goes.
            uint8_t* d = dest->m_Pixels + (dh - 1 - (dy + k0)) * dStride + 3 * (dx + i0);
            if (n == sw) {
                // The whole width (from column 0), as a sprite is mostly drawn: each run as it
                // is. The next row is taken to begin where this one's pixels end rather than
                // from rowStart: measured, the copy is quicker so, as the reads of a row then
                // wait for the lengths of the row before instead of racing ahead of its writes.
                const uint8_t* next = all + *rowStart;
                for (int64_t k = 0; k < rows; ++k, d -= dStride) {
                    const uint8_t* head = next + 2;
                    const uint8_t* pixels = head + 4 * Read16(next);
                    for (const uint8_t* end = pixels; head != end; head += 4) {
                        const unsigned start = Read16(head), bytes = Read16(head + 2);
                        CopyRun(d + start, pixels, bytes);
                        pixels += bytes;
                    }
                    next = pixels;
                }
                return;
            }
            // Part of the width: the runs cut to bytes [lo, hi) of the rows (of the mirrored
            // rows, for a mirrored copy: column sx + i of those is the one this copy wants).
            const unsigned lo = 3 * static_cast<unsigned>(sx + i0),
                           hi = lo + 3 * static_cast<unsigned>(n);
            for (int64_t k = 0; k < rows; ++k, d -= dStride, ++rowStart) {
                const uint8_t* head = all + *rowStart + 2;
                const uint8_t* pixels = head + 4 * Read16(all + *rowStart);
                for (const uint8_t* end = pixels; head != end; head += 4) {
                    const unsigned start = Read16(head), bytes = Read16(head + 2);
                    if (start >= hi)
                        break;
                    const unsigned from = std::max(start, lo), to = std::min(start + bytes, hi);
                    if (from < to)
                        CopyRun(d + (from - lo), pixels + (from - start), to - from);
                    pixels += bytes;
                }
            }
            return;
        }
    }
    if (!keyed && !mirrored && dest != this && 3 * n == sStride && sStride == dStride) {
        // Whole rows without padding, one after the other in both: one block.
        const int64_t rows = k1 - k0;
        std::memcpy(dest->m_Pixels + (dh - (dy + k0) - rows) * dStride,
                    m_Pixels + (sh - (sy + k0) - rows) * sStride,
                    static_cast<size_t>(rows * sStride));
        return;
    }
    const uint32_t memKey = KeyInMemoryOrder(key);
    for (int64_t k = k0; k < k1; ++k) {
        const int64_t sRow = sh - 1 - (sy + k);
        const int64_t dRow = dh - 1 - (dy + k);
        uint8_t* d = dest->m_Pixels + dRow * dStride + 3 * (dx + i0);
        if (mirrored) {
            const uint8_t* s = m_Pixels + sRow * sStride + 3 * (sw - 1 - (sx + i0));
            MirroredRow(d, s, n, memKey, keyed);
            continue;
        }
        const uint8_t* s = m_Pixels + sRow * sStride + 3 * (sx + i0);
        if (keyed)
            KeyedRow(d, s, n, memKey);
        else
            std::memmove(d, s, static_cast<size_t>(3 * n));
    }
}
