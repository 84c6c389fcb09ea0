/*
 * Turns a child's sticker into an icon file. WriteChildIcon() loads the sticker, has
 * ChildIconFile() build the whole file in memory, and only then makes the folder and writes.
 * Failure travels as an empty result: no bytes from ChildIconFile(), an empty path from
 * WriteChildIcon().
 */
#include "render/ChildIcon.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "files/Serializer.h"
#include "render/DIBHeader.h"
#include "render/IconFile.h"

#include <exception>
#include <utility>

namespace {

constexpr uint32_t MASK_ROW_BYTES = IconMaskRowBytes(CHILD_ICON_SIDE);

} // namespace

std::vector<uint8_t> ChildIconFile(const CImage24& picture, ColourValue key) {
    const int32_t width = picture.GetWidth();
    const int32_t height = picture.GetHeight();
    // The picture is never scaled, so one larger than the icon is refused.
    if (width <= 0 || height <= 0 || width > CHILD_ICON_SIDE || height > CHILD_ICON_SIDE)
        return {};
    const uint32_t side = static_cast<uint32_t>(CHILD_ICON_SIDE);
    std::vector<uint8_t> image;
    image.reserve(DIB_INFO_HEADER_SIZE + side * side * 4 + MASK_ROW_BYTES * side);
    PutIconImageHeader(image, CHILD_ICON_SIDE, CHILD_ICON_SIDE, 0);
    // Halves round down: a picture 5 pixels narrower than the icon gets 2 clear columns on its
    // left and 3 on its right.
    const int32_t left = (CHILD_ICON_SIDE - width) / 2;
    const int32_t top = (CHILD_ICON_SIDE - height) / 2;
    // Rows from the bottom; what is not the picture is see-through.
    for (int32_t row = CHILD_ICON_SIDE - 1; row >= 0; --row) {
        for (int32_t column = 0; column < CHILD_ICON_SIDE; ++column) {
            const int32_t x = column - left;
            const int32_t y = row - top;
            const bool inside = x >= 0 && x < width && y >= 0 && y < height;
            const uint8_t* pixel = inside ? picture.PixelAddress(x, y) : nullptr;
            // Starting from the key makes a pixel outside the picture count as see-through, like
            // one in the key colour.
            ColourValue colour = key;
            if (pixel != nullptr)
                picture.GetPixel(x, y, &colour);
            // Unseen pixels are written as four zero bytes, so the key colour itself does not
            // reach the icon.
            const bool seen = pixel != nullptr && colour != key;
            image.push_back(seen ? pixel[0] : 0);
            image.push_back(seen ? pixel[1] : 0);
            image.push_back(seen ? pixel[2] : 0);
            image.push_back(seen ? 0xFF : 0);
        }
    }
    // The alpha decides; the mask, all clear, is there for readers that ask for it.
    image.insert(image.end(), MASK_ROW_BYTES * side, 0);
    return IconFileBytes(ICON_FILE_ICON, {{std::move(image), CHILD_ICON_SIDE, 0, 0}});
}

std::string WriteChildIcon(const ChildPicture& picture, const std::string& albumsFolder) {
    CImage24 sticker;
    if (!sticker.LoadFromFileName(StickerSpriteFileNames[static_cast<size_t>(picture.sticker)]))
        return std::string();
    const std::vector<uint8_t> bytes = ChildIconFile(sticker, MAGENTA_COLOUR_KEY);
    if (bytes.empty())
        return std::string();
    const std::string folder = albumsFolder + CFileManager::NativeName("\\icons");
    CFileManager::CheckForAndCreateDirectory(folder.c_str());
    // The child picture's name is the file name, so children with the same picture share one icon
    // file.
    const std::string path =
        folder + CFileManager::NativeName(("\\" + std::string(picture.name) + ".ico").c_str());
    try {
        Serializer out(path);
        if (!out.Write(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            return std::string();
        // Reached only after a full write; an exception from here or from opening the file also
        // ends in the empty path.
        out.Commit();
    } catch (const std::exception&) {
        return std::string();
    }
    return path;
}
