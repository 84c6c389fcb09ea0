#pragma once
// The one binary form of every file the album writes for itself: a long is 4 bytes little-
// endian two's complement; a string is a long byte count followed by the bytes. Failures
// are thrown as a FileError carrying its text.

#include "files/FileError.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// A file being written is "<name>" followed by this until it is complete.
constexpr const char* SERIALIZER_TEMP_SUFFIX = ".writing";

// Writes to a temporary file beside the target, so that a failed or interrupted save never
// touches the file that is already there.
//
// Commit() is where the file is "closed": it flushes the temporary file to the disk, closes
// it and moves it over the target in one step; it throws "Serializer::Commit: file write
// failed" when any of that fails, and the target is then unchanged. A Serializer destroyed
// without a successful Commit (a throw part-way) removes its temporary file and leaves the
// target byte for byte as it was.
//
// The stream is its own: bytes reach the file only through the Put calls and Write, and the
// file only through Commit, so nothing can be written around the replace.
class Serializer {
  public:
    // Opens (creates or truncates) the temporary file for the full path, or logs and throws.
    explicit Serializer(const std::string& fileName);
    ~Serializer();
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;

    void PutLong(int32_t value);
    void PutString(const std::string& text);
    // Bytes as they stand: a file copied whole.
    void PutBytes(const std::vector<char>& bytes);
    // Bytes as they stand, without a throw: false when they, or anything before them, could
    // not be written, so that a caller can name the failure in its own words.
    bool Write(const char* bytes, size_t count);
    void Commit();

    const std::string& TemporaryName() const { return m_TemporaryName; }

  private:
    bool WriteBytes(const char* bytes, size_t count);

    std::ofstream m_Stream;
    std::string m_FileName;
    std::string m_TemporaryName;
    bool m_Committed = false;
};

// Reads back what the serializer wrote; its stream is its own, as the serializer's is.
class DeSerializer {
  public:
    explicit DeSerializer(const std::string& fileName);
    // Throws "DeSerializer::GetLong: end of file" when fewer than 4 bytes are left.
    int32_t GetLong();
    std::string GetString();
    // Bytes as they stand (a text file read whole); false when not all of them could be read.
    bool Read(char* bytes, size_t count);
    // The bytes not read yet: what a length field read from the file is checked against.
    long long Remaining();

  private:
    std::ifstream m_Stream;
    long long m_FileSize = 0;
};

// The same longs read from a whole file taken in one call: for many small files, where a
// stream's opening, seeking and small reads cost more than the bytes. Throws the texts
// DeSerializer throws.
class MemoryDeSerializer {
  public:
    explicit MemoryDeSerializer(const std::string& fileName);
    int32_t GetLong();
    // False, and nothing consumed, when fewer than count bytes are left.
    bool Read(char* bytes, size_t count);
    long long Remaining() const { return static_cast<long long>(m_Bytes.size() - m_Position); }

  private:
    std::vector<unsigned char> m_Bytes;
    size_t m_Position = 0;
};
