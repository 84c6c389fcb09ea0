// The options file: any content either stays as it is (a good file) or is replaced by the
// 20-byte default with the hint to show.
#include "album/Initialization.h"
#include "fuzz/FuzzSupport.h"

#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::PutFile(CInitialization::FILE_NAME, data, size);
    CInitialization options;
    options.m_ShowNewStickerHint = 5;
    options.Open(fuzz::StartDirectory());
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> after((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    const bool kept = after.size() == size && std::equal(after.begin(), after.end(), data);
    if (!kept) {
        FUZZ_CHECK(after.size() == 20);
        FUZZ_CHECK(options.m_ShowNewStickerHint == 1);
    } else {
        FUZZ_CHECK(size >= 20);
    }
    return 0;
}
