#include "tools/generator/Scenes.h"

#include "stickers/Catalogue.h"
#include "tools/generator/Paint.h"

namespace {

struct SceneStyle {
    const char* name;
    uint32_t skyTop, skyBottom, ground;
    double horizon;
};

const SceneStyle STYLES[SCENE_COUNT] = {
    {"meadow", 0x8FD3FF, 0xDDF4FF, 0x9CDB7A, 360},
    {"beach", 0x7CCBFF, 0xE2F6FF, 0xF6DFA0, 330},
    {"under the sea", 0x3FA9D8, 0x9BDDEE, 0xE9D39A, 500},
    {"night sky", 0x1D2457, 0x4A4F94, 0x36557A, 470},
    {"farm", 0x9AD8FF, 0xE6F7FF, 0xA9D77E, 340},
    {"town", 0xA7DCFF, 0xEAF7FF, 0xC9C9CF, 420},
    {"forest", 0xA4DCF0, 0xE2F5E8, 0x7FBF6A, 380},
    {"snow", 0xBFD9F2, 0xF2F8FF, 0xF8FBFF, 380},
    {"jungle", 0x9BD9B8, 0xD8F3C8, 0x5FA85A, 400},
    {"kitchen", 0xFFE9C9, 0xFFF6E6, 0xD9B58E, 420},
    {"bedroom", 0xD9D0FF, 0xF1ECFF, 0xB99C86, 430},
    {"playground", 0x92D2FF, 0xE3F5FF, 0xA8DB84, 380},
    {"circus", 0xFFCFD8, 0xFFF0E0, 0xE8C07A, 430},
    {"harbour", 0x8ECBFF, 0xE0F3FF, 0x5DA9D6, 360},
    {"mountains", 0x8FC8FF, 0xE5F2FF, 0x9FCF88, 420},
    {"garden", 0x9ED8FF, 0xEAF8FF, 0x8ED36E, 370},
    {"park", 0x99D5FF, 0xE8F6FF, 0x9AD67C, 390},
    {"castle", 0xB4D7FF, 0xF0F4FF, 0x97C97A, 430},
    {"desert", 0xFFD28A, 0xFFF1CF, 0xF0C77E, 380},
    {"lake", 0x8FD0FF, 0xE7F7FF, 0x8FD06E, 320},
    {"orchard", 0xA5DAFF, 0xEDF8FF, 0xA4D67A, 400},
    {"rainy street", 0x8E9CB5, 0xC9D2DF, 0x9AA3AE, 430},
    {"autumn wood", 0xFFD6A5, 0xFFF1DC, 0xD99A55, 400},
    {"space station", 0x0E1233, 0x2C2A66, 0x8C93A8, 500},
    {"party room", 0xFFD9EC, 0xFFF3F9, 0xE8B98F, 440},
};

} // namespace

const char* SceneName(int page) { return STYLES[page].name; }

Raster DrawScene(int page) {
    const SceneStyle& st = STYLES[page];
    Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, st.horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, ((st.skyTop >> 16) & 255) / 255.0,
                                     ((st.skyTop >> 8) & 255) / 255.0, (st.skyTop & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, ((st.skyBottom >> 16) & 255) / 255.0,
                                     ((st.skyBottom >> 8) & 255) / 255.0,
                                     (st.skyBottom & 255) / 255.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_rectangle(cr, 0, st.horizon, PAGE_WIDTH, PAGE_HEIGHT - st.horizon);
    FillPlain(cr, st.ground);
    return canvas.ToRaster();
}
