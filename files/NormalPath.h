#pragma once
// A full Windows path written as the long form (\\?\) needs it: that form takes every name
// literally, so ".", ".." and doubled separators, which the plain form resolves, would name
// folders that do not exist. Portable, so it is tested in both builds.

#include <string>

// "C:\a\.\b\\..\c" as "C:\a\c", "\\server\share\a\..\b" as "\\server\share\b": separators
// '\' only, no empty, "." or ".." names ("..", never above the drive or the share), no
// trailing separator but the drive's own. Anything else (a relative name, a path in the long
// form already) comes back as it stands.
std::string NormalPath(const std::string& path);
