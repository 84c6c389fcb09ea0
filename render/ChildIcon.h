#pragma once
// A child's picture as an icon file (.ico), for the desktop shortcut that opens the child's
// album: one square 32-bit image with the picture in its middle, the key colour see-through.

#include "album/Children.h"
#include "render/Image24.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t CHILD_ICON_SIDE = 128;

// The bytes of the icon file; empty when the picture is larger than the icon.
std::vector<uint8_t> ChildIconFile(const CImage24& picture, ColourValue key);

// The child's picture as an icon file in "<albums>\icons\NAME.ico", for the child's shortcut;
// its path, or empty when it cannot be made.
std::string WriteChildIcon(const ChildPicture& picture, const std::string& albumsFolder);
