#include "render/Image24.h"

#include "render/Image24Runs.h"
#include "render/Pixel24.h"

#include <algorithm>
#include <cstring>

namespace {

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
    } else if (n >= 2) {
        CopyBlock<2>(d, s);
        CopyBlock<2>(d + n - 2, s + n - 2);
    } else if (n == 1) {
        // Two-byte blocks would start before the run.
        *d = *s;
    }
}

} // namespace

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
        if (OwnsPixels() && (keyed || mirrored)) {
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
                    const uint8_t* pixels = head + 4 * ReadRunField(next);
                    for (const uint8_t* end = pixels; head != end; head += 4) {
                        const unsigned start = ReadRunField(head), bytes = ReadRunField(head + 2);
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
                const uint8_t* pixels = head + 4 * ReadRunField(all + *rowStart);
                for (const uint8_t* end = pixels; head != end; head += 4) {
                    const unsigned start = ReadRunField(head), bytes = ReadRunField(head + 2);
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
