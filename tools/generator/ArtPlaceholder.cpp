/*
 * Builds sheets of 28 smiling shapes: the macro defines a sheet function whose table points to
 * numbered versions of one drawing template.
 */
#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <utility>

namespace {
template <int I> void Shape(cairo_t* cr) {
    static const uint32_t colours[] = {0xFF7A7A, 0xFFB347, 0xFFE066, 0x8BD67A, 0x6EC6FF, 0xB08CFF, 0xFF8FD0};
    const uint32_t c = colours[I % 7];
    // Colour changes with every number, shape with every seventh: 170 gives colour 2 and 24 % 4 =
    // 0, a star.
    switch ((I / 7) % 4) {
    case 0: StarPath(cr, 50, 52, 46, 20, 5); break;
    case 1: HeartPath(cr, 50, 50, 45); break;
    case 2: CirclePath(cr, 50, 50, 44); break;
    default: RoundRectPath(cr, 8, 8, 84, 84, 20); break;
    }
    Fill(cr, c, 3);
    Eye(cr, 38, 45, 5);
    Eye(cr, 62, 45, 5);
    Smile(cr, 50, 62, 14);
}
template <int S, std::size_t... I> SheetArt Make(std::index_sequence<I...>) {
    // Sheet 6 takes 168 to 195; as 28 is 7 * 4, each colour meets each shape once.
    return {{StickerArt{"shape", 80, &Shape<S * 28 + static_cast<int>(I)>}...}};
}
} // namespace

#define PLACEHOLDER(fn, s)                                                                        \
    const SheetArt& fn() {                                                                        \
        static const SheetArt art = Make<s>(std::make_index_sequence<28>{});                      \
        return art;                                                                               \
    }
PLACEHOLDER(SkyArt, 6)
PLACEHOLDER(PartyArt, 7)
