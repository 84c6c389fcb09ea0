#pragma once
// How a test tells a file replaced whole from one written into. A second name for the file
// as it was (a hard link) keeps the old bytes when the file is replaced, and changes with it
// when the file is written into; and a folder in the place of the temporary file makes a
// write through the safe replace fail, so the file stays as it was.
#include "files/Serializer.h"

#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

// The second name of path, or empty where the file system has no hard links (the test then
// skips).
inline std::string LinkWitness(const std::string& path) {
    const std::string witness = path + ".witness";
    std::error_code error;
    std::filesystem::create_hard_link(path, witness, error);
    return error ? std::string() : witness;
}

inline void BlockTemporaryFile(const std::string& path) {
    std::filesystem::create_directory(path + SERIALIZER_TEMP_SUFFIX);
}

// What one write did to the file at path: its bytes before and after, the witness's after
// (when a witness could be linked), and whether a temporary file stayed.
struct WriteSeen {
    bool linked = false;
    std::vector<unsigned char> before;
    std::vector<unsigned char> after;
    std::vector<unsigned char> witness;
    bool temporaryLeft = false;
};

template <class Write> WriteSeen SeeWrite(const std::string& path, const Write& write) {
    WriteSeen seen;
    seen.before = ReadBytes(path);
    const std::string witness = LinkWitness(path);
    seen.linked = !witness.empty();
    write();
    seen.after = ReadBytes(path);
    if (seen.linked)
        seen.witness = ReadBytes(witness);
    seen.temporaryLeft = std::filesystem::exists(path + SERIALIZER_TEMP_SUFFIX);
    return seen;
}
