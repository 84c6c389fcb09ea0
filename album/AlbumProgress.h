#pragma once
// How far a child's album has come, for the parents' window: read from the album's own
// stickers-used record, so nothing new is stored.

#include <cstdint>
#include <string>

struct AlbumProgress {
    // The record was there and read whole.
    bool found = false;
    int32_t stuck = 0;
    int32_t pagesFilled = 0;
};

// The progress of the album in `albumFolder` (a full path, no trailing separator) over its
// first `pages` pages. An album with no record, or a damaged one, has nothing stuck yet.
AlbumProgress ProgressOfAlbum(const std::string& albumFolder, int32_t pages);
