#include "files/NormalPath.h"

#include <vector>

namespace {
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The root a full path begins with ("C:\" or "\\server\share"), and where its names begin;
// npos when the path has neither form.
std::string::size_type RootLength(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]))
        return 3;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        if (path.size() >= 3 && (path[2] == '?' || path[2] == '.'))
            return std::string::npos; // a device or long form: literal already
        // The server and the share are the root; ".." stops there.
        std::string::size_type at = 2;
        for (int part = 0; part < 2; ++part) {
            while (at < path.size() && !IsSeparator(path[at]))
                ++at;
            if (part == 0)
                ++at;
        }
        return at;
    }
    return std::string::npos;
}
} // namespace

std::string NormalPath(const std::string& path) {
    const std::string::size_type rootLength = RootLength(path);
    if (rootLength == std::string::npos)
        return path;
    std::string root = path.substr(0, rootLength);
    for (char& c : root)
        if (c == '/')
            c = '\\';
    std::vector<std::string> names;
    std::string name;
    for (std::string::size_type at = rootLength; at <= path.size(); ++at) {
        if (at < path.size() && !IsSeparator(path[at])) {
            name += path[at];
            continue;
        }
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        name.clear();
    }
    std::string normal = root;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0 || normal.back() != '\\')
            normal += '\\';
        normal += names[i];
    }
    return normal;
}
