/*
 * Builds and recognises the numbered names under which a file or folder is kept aside. The two
 * methods must agree: the first name has no number and the next ends in 2, so a change to one
 * needs the same change in the other.
 */
#include "files/FileManager.h"

#include <string>

std::string CFileManager::AsideName(const std::string& path, const char* suffix, int number) {
    std::string name = path + suffix;
    if (number > 1)
        name += std::to_string(number);
    return name;
}

bool CFileManager::IsAsideName(const std::string& name, const std::string& kept,
                               const char* suffix) {
    // Both sides go through FileNameKey, so case matters exactly where the platform's file names
    // make it matter.
    const std::string first = FileNameKey(kept + suffix);
    const std::string key = FileNameKey(name);
    if (key.compare(0, first.size(), first) != 0)
        return false;
    const std::string number = key.substr(first.size());
    if (number.empty())
        return true;
    // "2" and on, written as AsideName writes them.
    if (number[0] < '2' && number.size() == 1)
        return false;
    if (number[0] == '0')
        return false;
    for (const char c : number)
        if (c < '0' || c > '9')
            return false;
    return true;
}
