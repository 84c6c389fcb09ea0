/*
 * Reads a picture from an open file into a GDI bitmap and draws it, whole or in part. ReadSection
 * empties the object, then reads the info block, checks it, creates the section from it and fills
 * the section with pixels; the first step that fails stops the rest and logs why. The info block
 * is kept afterwards because width and height are read from it. A failed read can leave that block
 * behind, but never a bitmap, and Draw relies on this.
 */
#include "render/DIBSection.h"

#include "base/GdiHandles.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "render/DIBHeader.h"

#include <cstring>

CDIBSection::~CDIBSection() {
    CDIBSection::Release();
}

void CDIBSection::Release() {
    // Deleting the bitmap also frees the pixel memory, which the system allocated with it, so
    // m_Bits is only cleared and never freed by itself.
    if (m_Bitmap)
        DeleteObject(m_Bitmap);
    m_Bitmap = nullptr;
    m_Bits = nullptr;
    m_InfoBlock.clear();
    m_InfoBlock.shrink_to_fit();
    m_ImageSize = 0;
}

// Without a whole info header, as after Release, the width is 0.
int32_t CDIBSection::GetWidth() const {
    if (m_InfoBlock.size() < size_t(DIB_INFO_HEADER_SIZE))
        return 0;
    return static_cast<int32_t>(ReadLE32(m_InfoBlock.data() + DIB_INFO_WIDTH));
}

int32_t CDIBSection::GetHeight() const {
    if (m_InfoBlock.size() < size_t(DIB_INFO_HEADER_SIZE))
        return 0;
    return static_cast<int32_t>(ReadLE32(m_InfoBlock.data() + DIB_INFO_HEIGHT));
}

// The file must stand at the picture's file header. No step seeks: each read begins where the last
// one ended.
bool CDIBSection::ReadSection(CFile& file, HWND window) {
    Release();
    unsigned char head[DIB_HEADERS_SIZE] = {};
    int64_t fileSize = 0;
    return ReadInfoBlock(file, head, &fileSize) && CheckInfoBlock(head, fileSize) &&
           CreateSection(window) && ReadPixels(file);
}

bool CDIBSection::ReadInfoBlock(CFile& file, unsigned char* head, int64_t* fileSize) {
    // The result of Read is not looked at; got starts at 0, so a read that delivers nothing counts
    // as short.
    int32_t got = 0;
    file.Read(head, DIB_FILE_HEADER_SIZE, &got);
    if (got < DIB_FILE_HEADER_SIZE) {
        WriteLog("CDIBSection::ReadSection: Bad file read.");
        return false;
    }
    if (ReadLE16(head) != DIB_SIGNATURE) {
        WriteLog("CDIBSection::ReadSection: Not the correct file type.");
        return false;
    }

    // The header is not trusted: the info block must hold a whole info header and must lie
    // inside the file before anything is allocated for it.
    const uint32_t offset = ReadLE32(head + 10);
    // The position is already past the file header here. For a file of 1000 bytes read from its
    // start, remaining is 986 and fileSize becomes 1000 again.
    const int64_t remaining = int64_t(file.GetSize()) - file.GetPosition();
    *fileSize = remaining + DIB_FILE_HEADER_SIZE; // counted from the file header on
    if (!PixelOffsetFits(offset, remaining)) {
        WriteLog("CDIBSection::ReadSection: Bad pixel data offset.");
        return false;
    }
    // The block runs up to the pixels and takes in the colour table: an offset of 1078 gives 1064
    // bytes, the header and 256 colours.
    const int32_t blockSize = static_cast<int32_t>(offset) - DIB_FILE_HEADER_SIZE;
    m_InfoBlock.assign(size_t(blockSize), 0);
    got = 0;
    file.Read(m_InfoBlock.data(), blockSize, &got);
    if (got < blockSize) {
        WriteLog("CDIBSection::ReadSection: Bad file read.");
        return false;
    }
    // head now holds the 54 bytes in a row that CheckDIBFile expects.
    std::memcpy(head + DIB_FILE_HEADER_SIZE, m_InfoBlock.data(), DIB_INFO_HEADER_SIZE);
    return true;
}

// The check the kit makes too, each problem with its own line.
bool CDIBSection::CheckInfoBlock(const unsigned char* head, int64_t fileSize) {
    // These fields are cleared in the block that goes to CreateDIBSection. With colours-used at 0
    // the system reads a full table for the depth, which is the table CheckDIBShape demands; a
    // count from the file could ask for another length.
    unsigned char* info = m_InfoBlock.data();
    WriteLE32(info + DIB_INFO_XRESOLUTION, 0);
    WriteLE32(info + DIB_INFO_YRESOLUTION, 0);
    WriteLE32(info + DIB_INFO_COLOURSUSED, 0);
    WriteLE32(info + DIB_INFO_COLOURSIMPORTANT, 0);

    DIBFileShape shape;
    switch (CheckDIBFile(head, DIB_HEADERS_SIZE, fileSize, &shape)) {
    case DIB_FILE_OK:
        // Set only when every check has passed; ReadPixels takes it as its byte count.
        m_ImageSize = shape.imageSize;
        return true;
    case DIB_FILE_SHORT_HEADER:
    case DIB_FILE_NOT_K2:
    case DIB_FILE_BAD_OFFSET:
        break; // told while the block was read
    case DIB_FILE_COMPRESSED:
        WriteLog("CDIBSection::ReadSection: Not an uncompressed format.");
        break;
    case DIB_FILE_NOT_40:
        WriteLog("CDIBSection::ComputeMetrics: Not a valid Windows bitmap -- probably an OS/2 "
                 "bitmap\n");
        WriteLog("CDIBSection::ReadSection: BITMAPINFOHEADER size problem.");
        break;
    case DIB_FILE_BAD_SIZE:
        WriteLog("CDIBSection::ReadSection: Bad image size.");
        break;
    case DIB_FILE_BAD_PLANES:
        WriteLog("CDIBSection::ReadSection: Planes field %u is not 1.", unsigned(shape.planes));
        break;
    case DIB_FILE_SHORT_COLOUR_TABLE:
        WriteLog("CDIBSection::ReadSection: Colour table too short.");
        break;
    case DIB_FILE_SHORT_PIXELS:
        WriteLog("CDIBSection::ReadSection: Bad bitmap image read.");
        break;
    }
    return false;
}

bool CDIBSection::CreateSection(HWND window) {
    {
        // The DC is needed only while the section is made, so it lives in a scope of its own.
        CWindowDC dc(window);
        void* bits = nullptr;
        m_Bitmap =
            CreateDIBSection(dc.Get(), reinterpret_cast<const BITMAPINFO*>(m_InfoBlock.data()),
                             DIB_RGB_COLORS, &bits, nullptr, 0);
        m_Bits = bits;
    }
    // Success is judged by the pixel pointer, as ReadPixels writes through it; a bitmap without
    // one is deleted.
    if (!m_Bits) {
        if (m_Bitmap)
            DeleteObject(m_Bitmap);
        m_Bitmap = nullptr;
        WriteLog("CDIBSection::ReadSection: CreateDIBSection failed.");
        return false;
    }
    return true;
}

bool CDIBSection::ReadPixels(CFile& file) {
    int32_t got = 0;
    // The pixels go straight into the section's memory. The count fits an int32_t because the
    // shape check limits it to INT32_MAX.
    file.Read(m_Bits, static_cast<int32_t>(m_ImageSize), &got);
    if (got < static_cast<int32_t>(m_ImageSize)) {
        // Half a picture is no picture: the block stays, the section goes.
        DeleteObject(m_Bitmap);
        // Both are cleared at once: the pixel memory went with the bitmap, and Release would
        // otherwise delete the same handle again.
        m_Bitmap = nullptr;
        m_Bits = nullptr;
        WriteLog("CDIBSection::ReadSection: Bad bitmap image read.");
        return false;
    }
    return true;
}

bool CDIBSection::Draw(HDC dc, POINT position, const TileRect* source) {
    // The bitmap is tested as well as the block, since a read that failed late leaves the block
    // filled.
    if (m_InfoBlock.empty() || !m_Bitmap) {
        WriteLog("CDIBSection::Draw: No image to draw.");
        return false;
    }
    const TileRect whole = {0, 0, GetWidth(), GetHeight()};
    // A null source means the whole picture. A given rectangle is used as it is, without being cut
    // to the picture's sides.
    const TileRect& from = source != nullptr ? *source : whole;

    SetStretchBltMode(dc, COLORONCOLOR);
    CMemoryDC memory(dc, m_Bitmap);
    // One width and height serve both source and target, so the part is drawn at its own size.
    BitBlt(dc, position.x, position.y, from.width, from.height, memory.Get(), from.x, from.y,
           SRCCOPY);
    return true;
}
