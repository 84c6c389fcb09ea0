#pragma once
// How many pages the album has: as many as its data set has page backgrounds. The first two
// are required; the rest are counted in order while present, up to 25.

#include <cstdint>
#include <string>

class CFolderNames;

int32_t GetAlbumPageCount(); // 2 until set
void SetAlbumPageCount(int32_t pages);
// Counts the backgrounds under the start directory `folder` (no trailing separator), from
// `listing` when the caller has already listed the data folder (null: a listing of its own).
int32_t CountAlbumPages(const std::string& folder, CFolderNames* listing = nullptr);
