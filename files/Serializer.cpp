/*
 * Writes and reads 32-bit numbers, strings and raw bytes, and puts a new file in place only once
 * it is complete. A Serializer writes to a temporary file; Commit flushes that and moves it over
 * the target, and without a Commit the destructor removes it. DeSerializer reads from a stream and
 * keeps the file's size to judge string lengths by, while MemoryDeSerializer loads the file first
 * and then walks through m_Bytes. Both decode numbers with DecodeLong, the reverse of PutLong. A
 * failed open, Put call or Commit throws FileError; Write and Read report by their result.
 */
#include "files/Serializer.h"

#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/SafeReplace.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {
// A length field may promise a little more than the file holds (the tail then reads as
// zero bytes), but a corrupt field must not make a reader allocate gigabytes.
constexpr long long MAX_PADDED_STRING = 1 << 20;

// Lowest byte first: 2C 01 00 00 gives 300, FF FF FF FF gives -1. Each byte is widened to unsigned
// before its shift, so a high top byte cannot overflow an int.
int32_t DecodeLong(const unsigned char* bytes) {
    const uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                          static_cast<uint32_t>(bytes[2]) << 16 |
                          static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(bits);
}

// Formatted as the text always was, cut at 255 characters; the error carries its own copy.
[[noreturn]] void ThrowUnableToOpen(const std::string& fileName) {
    char text[256];
    std::snprintf(text, sizeof text, "DeSerializer::DeSerializer: unable to open: %s",
                  fileName.c_str());
    throw FileError(text);
}
} // namespace

Serializer::Serializer(const std::string& fileName)
    : m_FileName(fileName), m_TemporaryName(fileName + SERIALIZER_TEMP_SUFFIX) {
    // The stream opens the temporary name, so the target keeps its old content until Commit. trunc
    // empties a leftover of the same name.
    m_Stream.open(FileSystemPath(m_TemporaryName),
                  std::ios::out | std::ios::binary | std::ios::trunc);
    if (m_Stream.is_open())
        return;
    WriteLog("Serializer::Serializer: unable to open: %s", fileName.c_str());
    throw FileError("Serializer::Serializer: couldn't open file");
}

Serializer::~Serializer() {
    if (m_Committed)
        return;
    // Windows refuses to remove a file that the stream still holds open.
    if (m_Stream.is_open())
        m_Stream.close();
    CFileManager::RemoveFile(m_TemporaryName);
}

// The bytes may still sit in the stream's buffer, so a full disk can show as late as Commit.
bool Serializer::WriteBytes(const char* bytes, size_t count) {
    m_Stream.write(bytes, static_cast<std::streamsize>(count));
    return !m_Stream.bad();
}

bool Serializer::Write(const char* bytes, size_t count) {
    if (count > 0)
        WriteBytes(bytes, count);
    return !m_Stream.fail();
}

void Serializer::PutLong(int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF),
                           static_cast<char>((bits >> 24) & 0xFF)};
    if (!WriteBytes(bytes, sizeof bytes))
        throw FileError("Serializer::PutLong: file write failed");
}

void Serializer::PutString(const std::string& text) {
    PutLong(static_cast<int32_t>(text.size()));
    if (!text.empty())
        WriteBytes(text.data(), text.size());
    if (m_Stream.bad())
        throw FileError("Serializer::PutString: file write failed");
}

// No length is written, unlike in PutString; the reader must know the count.
void Serializer::PutBytes(const std::vector<char>& bytes) {
    if (!bytes.empty() && !WriteBytes(bytes.data(), bytes.size()))
        throw FileError("Serializer::PutBytes: file write failed");
}

void Serializer::Commit() {
    if (m_Committed)
        return;
    bool ok = !m_Stream.fail();
    if (ok)
        m_Stream.flush();
    ok = ok && !m_Stream.fail();
    m_Stream.close(); // failbit when the last buffered bytes cannot be written
    // The stream must be closed before FlushFileToDisk opens the file again. Each step runs only
    // if the one before succeeded, so the target is not touched until the new content is on the
    // disk.
    ok = ok && !m_Stream.fail() && FlushFileToDisk(m_TemporaryName) &&
         MoveFileOver(m_TemporaryName, m_FileName);
    if (!ok) {
        CFileManager::RemoveFile(m_TemporaryName);
        throw FileError("Serializer::Commit: file write failed");
    }
    m_Committed = true;
}

DeSerializer::DeSerializer(const std::string& fileName) {
    m_Stream.open(FileSystemPath(fileName), std::ios::in | std::ios::binary);
    if (m_Stream.is_open()) {
        m_Stream.seekg(0, std::ios::end);
        m_FileSize = static_cast<long long>(m_Stream.tellg());
        m_Stream.seekg(0, std::ios::beg);
        // Without a usable size the stream is cleared so that it can still be read, with 0 as its
        // size.
        if (m_FileSize < 0 || m_Stream.fail()) {
            m_FileSize = 0;
            m_Stream.clear();
        }
        return;
    }
    ThrowUnableToOpen(fileName);
}

int32_t DeSerializer::GetLong() {
    // The flag is set once a read has run past the end, as GetString does on a short tail.
    if (m_Stream.eof())
        throw FileError("DeSerializer::GetLong: end of file");
    unsigned char bytes[4] = {0, 0, 0, 0};
    m_Stream.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    if (m_Stream.bad())
        throw FileError("DeSerializer::GetLong: file read failed");
    // A value cut short is no value: a file missing its last bytes must not read as whole.
    if (m_Stream.gcount() != static_cast<std::streamsize>(sizeof bytes))
        throw FileError("DeSerializer::GetLong: end of file");
    return DecodeLong(bytes);
}

bool DeSerializer::Read(char* bytes, size_t count) {
    return count == 0 ||
           static_cast<bool>(m_Stream.read(bytes, static_cast<std::streamsize>(count)));
}

long long DeSerializer::Remaining() {
    if (m_Stream.fail())
        return 0;
    const long long position = static_cast<long long>(m_Stream.tellg());
    return position >= 0 && position <= m_FileSize ? m_FileSize - position : 0;
}

std::string DeSerializer::GetString() {
    const int32_t length = GetLong();
    if (length > 0) {
        const long long position =
            m_Stream.fail() ? m_FileSize : static_cast<long long>(m_Stream.tellg());
        const long long remaining = position >= 0 ? m_FileSize - position : 0;
        // Both tests must hold. With 4 bytes left, a length of 10 gives those 4 and six zero
        // bytes, while 2000000 is over 1048576 and throws.
        if (length > remaining && length > MAX_PADDED_STRING)
            throw std::length_error("DeSerializer::GetString: length beyond the file");
    }
    // A negative length fails here with the library's own length error.
    std::string text(static_cast<size_t>(static_cast<int64_t>(length)), '\0');
    if (length > 0)
        m_Stream.read(text.data(), length);
    if (m_Stream.bad())
        throw FileError("DeSerializer::GetString: file read failed");
    return text;
}

MemoryDeSerializer::MemoryDeSerializer(const std::string& fileName) {
    std::FILE* file = OpenFile(fileName, "rb");
    if (file == nullptr)
        ThrowUnableToOpen(fileName);
    unsigned char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        m_Bytes.insert(m_Bytes.end(), chunk, chunk + got);
    // fread gives 0 at the end and on an error alike; ferror must be asked before fclose ends the
    // stream.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        throw FileError("DeSerializer::GetLong: file read failed");
}

int32_t MemoryDeSerializer::GetLong() {
    // GetLong and Read move m_Position only within the size, so this subtraction does not wrap.
    if (m_Bytes.size() - m_Position < 4)
        throw FileError("DeSerializer::GetLong: end of file");
    const int32_t value = DecodeLong(m_Bytes.data() + m_Position);
    m_Position += 4;
    return value;
}

bool MemoryDeSerializer::Read(char* bytes, size_t count) {
    // All or nothing: a short remainder copies nothing and leaves the position where it was.
    if (m_Bytes.size() - m_Position < count)
        return false;
    std::memcpy(bytes, m_Bytes.data() + m_Position, count);
    m_Position += count;
    return true;
}
