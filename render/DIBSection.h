#pragma once
// A picture of any uncompressed depth held in a DIB section, read from one of the program's
// image files and copied block-wise onto a device context. The screens' decorations and the
// button faces are these.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "album/Catalogue.h"

class CFile;

class CDIBSection {
  public:
    CDIBSection() = default;
    virtual ~CDIBSection();
    CDIBSection(const CDIBSection&) = delete;
    CDIBSection& operator=(const CDIBSection&) = delete;

    // Reads the picture from the file's current position; window only lends a device
    // context for creating the section. False (with a log line) on any failure.
    virtual bool ReadSection(CFile& file, HWND window);
    // Copies source (x, y, width, height; null: the whole picture) to position in dc.
    virtual bool Draw(HDC dc, POINT position, const TileRect* source = nullptr);
    // Deletes the section and forgets the info block.
    virtual void Release();

    HBITMAP GetBitmap() const { return m_Bitmap; }
    const void* GetBits() const { return m_Bits; }
    // The info header with its colour table, as many bytes as the file held before the pixels.
    const std::vector<unsigned char>& GetInfoBlock() const { return m_InfoBlock; }
    uint32_t GetImageSize() const { return m_ImageSize; }
    int32_t GetWidth() const;
    int32_t GetHeight() const;

  private:
    // The steps of ReadSection, each logging its own failure.
    // Reads the file header and the info block; head gets the first 54 bytes of the file,
    // fileSize its length counted from the file header.
    bool ReadInfoBlock(CFile& file, unsigned char* head, int64_t* fileSize);
    bool CheckInfoBlock(const unsigned char* head, int64_t fileSize);
    bool CreateSection(HWND window);
    bool ReadPixels(CFile& file);

    HBITMAP m_Bitmap = nullptr;
    void* m_Bits = nullptr;
    std::vector<unsigned char> m_InfoBlock;
    uint32_t m_ImageSize = 0;
};
