#pragma once
// A 24-bit picture in ordinary memory, rows stored bottom-up as in the image files, with the
// colour-keyed and mirrored block copies that compose the page.

#include "base/Rect.h"
#include "render/DIBHeader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class CFile;

// A pixel as a number: red + 256 * green + 65536 * blue.
using ColourValue = uint32_t;
constexpr ColourValue NoColourKey = 0xFFFFFFFF; // matches no pixel: copy everything
constexpr ColourValue MAGENTA_COLOUR_KEY = 0x00FF00FF;
constexpr ColourValue WHITE_COLOUR = 0x00FFFFFF;
constexpr ColourValue BLACK_COLOUR = 0x00000000;

// The 40-byte info header of an image file followed by one colour entry: the layout of the
// platform's BITMAPINFO for a 24-bit picture, so it can be handed to the graphics calls.
struct ImageHeader {
    uint32_t size;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t imageSize;
    int32_t xPelsPerMeter;
    int32_t yPelsPerMeter;
    uint32_t coloursUsed;
    uint32_t coloursImportant;
    uint32_t colour0;
};
static_assert(sizeof(ImageHeader) == DIB_INFO_HEADER_SIZE + 4,
              "the header block is the 44-byte BITMAPINFO");
static_assert(offsetof(ImageHeader, width) == DIB_INFO_WIDTH &&
                  offsetof(ImageHeader, height) == DIB_INFO_HEIGHT &&
                  offsetof(ImageHeader, planes) == DIB_INFO_PLANES &&
                  offsetof(ImageHeader, bitCount) == DIB_INFO_BITCOUNT &&
                  offsetof(ImageHeader, compression) == DIB_INFO_COMPRESSION &&
                  offsetof(ImageHeader, xPelsPerMeter) == DIB_INFO_XRESOLUTION &&
                  offsetof(ImageHeader, coloursUsed) == DIB_INFO_COLOURSUSED &&
                  offsetof(ImageHeader, coloursImportant) == DIB_INFO_COLOURSIMPORTANT,
              "the fields lie where the file's info header holds them");

// Larger pictures than this are refused; the album's largest is the 844 by 588 page.
constexpr int32_t IMAGE_MAX_SIDE = 16384;

// Bytes of one 24-bit row: 3 * width rounded up to a multiple of 4.
constexpr int32_t Image24Stride(int32_t width) {
    return (3 * width + 3) & ~3;
}

// What a picture file must be for CImage24::LoadFromFile, judged from its first 54 bytes
// (the file header and the info header) and its length. The album's loader and the kit's
// check-data share it, so the kit refuses exactly what the album cannot load.
enum Image24FileProblem {
    IMAGE24_FILE_OK,
    IMAGE24_FILE_NOT_K2,          // short of 14 bytes, or another signature
    IMAGE24_FILE_SHORT_INFO,      // short of the 40-byte info header
    IMAGE24_FILE_NOT_24_BITS,     // info header under 40 bytes, not 24 bits, or compressed
    IMAGE24_FILE_BAD_SIZE,        // width or height not positive or above IMAGE_MAX_SIDE
    IMAGE24_FILE_BAD_OFFSET,      // the pixels would start inside the headers
    IMAGE24_FILE_SHORT_PIXELS,    // the file ends before the last pixel row
};
struct Image24FileShape {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t offset = 0;     // of the pixel data from the start of the file
    uint32_t pixelBytes = 0; // Image24Stride(width) * height
};
// head holds the first headBytes bytes of a file of fileSize bytes.
Image24FileProblem CheckImage24File(const uint8_t* head, int64_t headBytes, int64_t fileSize,
                                    Image24FileShape* shape);

class CImage24 {
  public:
    // A blank picture of that size, made with Create.
    explicit CImage24(int32_t width = 32, int32_t height = 32);
    virtual ~CImage24();
    CImage24(const CImage24&) = delete;
    CImage24& operator=(const CImage24&) = delete;

    virtual int GetHeight() const;
    virtual int GetWidth() const;
    virtual void GetRect(Rect* out) const;

    // A new uncleared picture of that size; false when it cannot be allocated (or the size is
    // not positive), leaving no header and no pixels.
    bool Create(int32_t width, int32_t height);
    // Uses someone else's pixel memory (the off-screen buffer's DIB section) with a copy of
    // the header block; the memory must outlive this image.
    bool Attach(const ImageHeader* header, uint8_t* pixels);
    // Reads a "K2" 24-bit uncompressed bottom-up picture; anything else is refused with a log
    // line and false, leaving the image as it was.
    bool LoadFromFile(CFile& file);
    bool LoadFromFileName(const char* relativeName);

    // The 3 bytes (blue, green, red) of pixel (x, y), rows from the top; null outside.
    // Writing through a pointer from a non-const accessor is only allowed until the picture
    // is next copied from: the copies keep what they worked out about the pixels until then.
    uint8_t* PixelAddress(int x, int y);
    const uint8_t* PixelAddress(int x, int y) const;
    // The same for pixel (width - 1 - x, y).
    uint8_t* MirroredPixelAddress(int x, int y);
    const uint8_t* MirroredPixelAddress(int x, int y) const;
    // Colour 0 and false with "Out of range pixel coords" logged outside the picture.
    bool GetPixel(int x, int y, ColourValue* colour) const;
    // Paints one pixel; a position outside the picture is passed over.
    void SetPixel(int x, int y, ColourValue colour);
    bool GetMirroredPixel(int x, int y, ColourValue* colour) const;

    // Copies w by h pixels from (sx, sy) of this picture to (dx, dy) of dest, leaving
    // destination pixels where the source equals key. The rectangle is cut to both pictures
    // first, so a careless caller cannot write outside them.
    void Blit(CImage24* dest, int dx, int dy, int w, int h, int sx, int sy, ColourValue key) const;
    // The same with destination column dx + i taken from source column width - 1 - (sx + i).
    void MirrorBlit(CImage24* dest, int dx, int dy, int w, int h, int sx, int sy,
                    ColourValue key) const;

    const ImageHeader* GetHeader() const { return m_Header ? &*m_Header : nullptr; }
    uint8_t* GetPixels() {
        DropRuns();
        return m_Pixels;
    }
    const uint8_t* GetPixels() const { return m_Pixels; }
    int32_t GetStride() const;
    uint32_t GetImageSize() const { return m_ImageSize; }
    bool OwnsPixels() const { return m_OwnedPixels != nullptr; }

  private:
    // The runs of pixels that differ from one key in every memory row, worked out at the first
    // keyed copy of a picture that owns its pixels, so that later copies move each run in one
    // block instead of testing every pixel. The mirrored copies keep the runs of the picture
    // as mirrored, with their pixels already in mirrored order, and so are block moves too.
    struct KeyRuns;

    // Cleared pixel memory of size bytes, or null when there is none to be had: a picture
    // that cannot be made is reported by its caller with a false, never by an exception.
    static std::unique_ptr<uint8_t[]> AllocatePixels(uint32_t size);
    // Gives up what the picture held and takes header and pixels as its own.
    void Adopt(const ImageHeader& header, std::unique_ptr<uint8_t[]> pixels, uint32_t size);
    void Free();
    // Forgets the runs: the pixels may change.
    void DropRuns();
    const KeyRuns* RunsFor(ColourValue key, bool mirrored) const;
    void CopyRows(CImage24* dest, int dx, int dy, int w, int h, int sx, int sy, ColourValue key,
                  bool mirrored) const;

    std::optional<ImageHeader> m_Header;
    // The pixels: m_OwnedPixels, or someone else's memory after Attach.
    uint8_t* m_Pixels = nullptr;
    std::unique_ptr<uint8_t[]> m_OwnedPixels;
    uint32_t m_ImageSize = 0;
    mutable std::unique_ptr<KeyRuns> m_Runs;
    mutable std::unique_ptr<KeyRuns> m_MirroredRuns;
};
