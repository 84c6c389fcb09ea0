#pragma once
// What a save cut short can leave: a save writes "<name>.writing" and then moves it over the
// file. Where that move is a delete followed by a rename (FAT and exFAT media), a power cut
// between the two leaves the complete temporary file and no page file or registry. The start
// puts such a file in its place before anything reads the album.

#include <cstdint>

// For every page file and the stickers-used file that is missing while its temporary file
// reads whole and valid: the temporary file becomes the file. Returns how many; each is
// logged. Temporary files it leaves are the caller's to remove.
int32_t KeepCompleteTemporaryFiles();
