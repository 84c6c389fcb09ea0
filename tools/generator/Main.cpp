// pastelle-generator FOLDER: makes the album's data set, the same bytes on every run.

#include "tools/generator/Dataset.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pastelle-generator FOLDER\n");
        return 2;
    }
    try {
        WriteDataset(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pastelle-generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
