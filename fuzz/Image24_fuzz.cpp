// Pictures: CImage24's loader. It must load exactly what the shared picture check accepts
// (the kit's check-data relies on that), and what it loads must copy without a fault.
#include "fuzz/FuzzSupport.h"
#include "render/DIBHeader.h"
#include "render/Image24.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* name = "\\data002\\fuzz.dat";
    fuzz::PutFile(name, data, size);
    Image24FileShape shape;
    const bool accepted =
        CheckImage24File(data, static_cast<int64_t>(std::min<size_t>(size, DIB_HEADERS_SIZE)),
                         static_cast<int64_t>(size), &shape) == IMAGE24_FILE_OK;
    CImage24 image(2, 2);
    const bool loaded = image.LoadFromFileName(name);
    FUZZ_CHECK(loaded == accepted);
    if (!loaded) {
        // A failed load keeps the picture it had.
        FUZZ_CHECK(image.GetWidth() == 2 && image.GetHeight() == 2);
        return 0;
    }
    FUZZ_CHECK(image.GetWidth() == shape.width && image.GetHeight() == shape.height);
    CImage24 dest(64, 48);
    const int w = std::min(image.GetWidth(), 64);
    const int h = std::min(image.GetHeight(), 48);
    image.Blit(&dest, 0, 0, w, h, 0, 0, MAGENTA_COLOUR_KEY);
    image.MirrorBlit(&dest, 0, 0, w, h, 0, 0, NoColourKey);
    ColourValue colour = 0;
    image.GetPixel(image.GetWidth() - 1, image.GetHeight() - 1, &colour);
    return 0;
}
