/*
 * Works out where the rows of a picture differ from a key and packs those runs with their pixels
 * for the block copies. RunsFor keeps one result for plain and one for mirrored copies and builds
 * it anew when the key changes. DropRuns must come before a change of the pixels, or later copies
 * would draw the old ones.
 */
#include "render/Image24Runs.h"

#include "render/Pixel24.h"

#include <memory>

namespace {

void AppendRunField(std::vector<uint8_t>& out, unsigned v) {
    const uint16_t value = static_cast<uint16_t>(v);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + 2);
}

} // namespace

void CImage24::DropRuns() {
    m_Runs.reset();
    m_MirroredRuns.reset();
}

// The result stays valid until DropRuns, or until a call for the same direction with another key
// replaces it.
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
            // With key K, the row K A B K C gives the runs (3, 6) and (12, 3), so it takes 2 + 8 +
            // 9 = 19 bytes. Key pixels at the end of a row add no run.
            if (x > start) {
                AppendRunField(heads, 3 * static_cast<unsigned>(start));
                AppendRunField(heads, 3 * static_cast<unsigned>(x - start));
                pixels.insert(pixels.end(), row + 3 * start, row + 3 * x);
                ++count;
            }
        }
        runs->rowStart.push_back(static_cast<uint32_t>(out.size()));
        // Written even when it is 0, since CopyRows steps from one row to the next by it.
        AppendRunField(out, count);
        out.insert(out.end(), heads.begin(), heads.end());
        out.insert(out.end(), pixels.begin(), pixels.end());
    }
    slot = std::move(runs);
    return slot.get();
}
