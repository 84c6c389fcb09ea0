#pragma once
// The albums kept aside so that a parent can undo clear all. Before clear all empties the
// pages, the page files present and the stickers-used file are copied into
// "\save002\cleared\N" (N = 1, 2, ...); bringing that album back first keeps the album it
// replaces in "\save002\replaced\N", and the set brought back is renamed "restored-N".
// Nothing here is ever deleted: the sets are a few kilobytes each.
//
// A set is written as "N.writing" and renamed into place once every copy is on the disk, so
// a kill part-way leaves either a whole set or one that is never offered (and removed at the
// next keep). The start-up code only looks at plain files in the save folder, never inside
// these folders.

#include <cstdint>
#include <string>
#include <vector>

class CAlbumPages;
class StickersUsed;

constexpr const char* CLEARED_FOLDER = "\\save002\\cleared";
constexpr const char* REPLACED_FOLDER = "\\save002\\replaced";
// The name a set brought back takes: "restored-N".
constexpr const char* RESTORED_PREFIX = "restored-";

enum class KeptKind {
    CLEARED,  // kept by clear all, offered for bringing back
    RESTORED, // kept by clear all and brought back since
    REPLACED, // the album a bringing-back replaced
};

struct KeptAlbum {
    KeptKind kind = KeptKind::CLEARED;
    int number = 0;
    std::string folder;   // full path
    int32_t stickers = 0; // records on its pages
};

// Whether any page file present holds a sticker, or is damaged (and may hide some).
bool AlbumHoldsStickers();
// Copies every page file present and the stickers-used file into a new set under the
// folder (CLEARED_FOLDER or REPLACED_FOLDER). The set's full path once it is whole and in
// place; empty, with nothing left behind, when it could not be kept.
std::string KeepAlbumAside(const char* relativeFolder);
// Whether a set kept by clear all waits to be brought back.
bool HasAlbumBeforeClearAll();
// Brings back the newest set kept by clear all: every page file and the stickers-used file
// byte for byte, page files the set lacks removed; then the registry is read again (and made
// to agree with the pages, as at start). The album on the disk before, if it holds a
// sticker, is kept aside first; false without changing anything when it cannot be. The set
// is renamed "restored-N" afterwards, so the next call brings back the one before it. The
// page on screen must be on the disk before the call; the caller reloads it and redraws the
// buttons, the counter and the stars. False when there is no set or a file could not be
// written (the set then stays offered).
bool RestoreBeforeClearAll(StickersUsed& registry, CAlbumPages& pages);
// Every set kept aside: the cleared ones newest first, then those brought back, then the
// replaced ones, each newest first.
std::vector<KeptAlbum> ListKeptAlbums();
