#pragma once
// Every sticker described once: one row per sticker, in index order, with its home, the name of
// its picture and what the picture stands on there. The catalogue's homes (`StickerHomes`) are
// made from these rows; the generator draws each picture and support from them.

#include <array>
#include <cstdint>

#include "album/Catalogue.h"

// What a sticker stands on at its home, so the scene can draw it there: nothing (it flies or
// floats in the sky), water around it, the ground, a rock, a tree's branch, a road, rails,
// the water's surface, the quay, a shelf, a table, the room's floor, a string from the
// ceiling, or its own thread from a branch above it.
enum class Support {
    Sky,
    Water,
    Ground,
    Rock,
    Branch,
    Road,
    Rail,
    Float,
    Quay,
    Shelf,
    Table,
    Floor,
    Hang,
    Thread
};

struct StickerRow {
    int32_t index;       // row i describes sticker i
    int32_t page, x, y;  // page from 1, the picture's top-left corner on that page
    const char* picture; // its name in the generator's art tables; a picture is used once
    Support support;
};

extern const std::array<StickerRow, NUMBEROFSTICKERGRAPHICS> StickerTable;

// What a table of rows may not hold, checked in row order; the first fault found refuses it.
enum class StickerFault {
    None,
    NoPicture,          // an empty row
    NoSuchSticker,      // its index is no sticker's
    DescribedTwice,     // an earlier row describes this sticker already
    OutOfOrder,         // a sticker's row is not row `index`
    OnNoPage,           // its page is not a page of the album
    PictureChosenTwice, // an earlier row's sticker has this picture already
};

// The fault, the row refused and, for the two faults of a thing chosen twice, the row that
// already has it (else -1).
struct StickerTableCheck {
    StickerFault fault;
    int32_t row, other;
};

constexpr bool SamePicture(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr StickerTableCheck CheckStickerTable(const StickerRow* rows, int32_t count) {
    for (int32_t r = 0; r < count; ++r) {
        const StickerRow& row = rows[r];
        if (row.picture == nullptr)
            return {StickerFault::NoPicture, r, -1};
        if (!IsValidStickerIndex(row.index))
            return {StickerFault::NoSuchSticker, r, -1};
        // Every row before r holds its own index, so row `index` is the one describing it.
        if (row.index < r)
            return {StickerFault::DescribedTwice, r, row.index};
        if (row.index != r)
            return {StickerFault::OutOfOrder, r, -1};
        if (row.page < 1 || row.page > MAX_ALBUM_PAGES)
            return {StickerFault::OnNoPage, r, -1};
        for (int32_t before = 0; before < r; ++before)
            if (SamePicture(rows[before].picture, row.picture))
                return {StickerFault::PictureChosenTwice, r, before};
    }
    return {StickerFault::None, -1, -1};
}
