/*
 * Checks that a folder command got exactly one argument and that it names a directory, reporting
 * errors on stderr.
 */
#include "tools/kit/FolderArgument.h"

#include "files/FileManager.h"

#include <cstdio>

int ReadFolderArgument(int argc, char** argv, const char* command, std::string& folder) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pastelle-kit %s DIR\n", command);
        return 2;
    }
    folder = argv[1];
    // The last character is kept, so the root "/" is not stripped to nothing.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    if (!CFileManager::IsDirectory(folder.c_str())) {
        std::fprintf(stderr, "pastelle-kit: no such folder: %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
