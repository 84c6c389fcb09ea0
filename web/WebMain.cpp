// The browser's face, its C++ half: the page calls these with what the browser saw (the
// pointer in canvas pixels, keys as virtual-key codes, time, the page shown or hidden); they
// feed the album's session and hand back its effects and the frame's pixels. Everything
// the page does with them is carrying out, never deciding.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/Initialization.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "render/ScreenFit.h"
#include "session/Session.h"
#include "sound/MidiSequencer.h"
#include "sound/SoundTable.h"
#include "web/TitleFrame.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// One effect as the page reads it: kind, id, value, left, top, right, bottom.
constexpr int EFFECT_FIELDS = 7;

struct WebAlbum {
    // The album's own parts, which the session reads and keeps.
    StickersUsed registry;
    CAlbumPages pages;
    CInitialization options;
    ParentSettings settings;
    CPagePlay play;
    CSession session{registry, pages, options, settings, play};
    CScreenFit fit;
    CTitleFrame title;
    std::vector<uint8_t> frame; // 1024 x 768 RGBA, top row first
    std::vector<uint8_t> cell;  // the margins' pattern cell, RGBA
    SessionEffects effects;
    std::vector<int32_t> flat;          // effects laid out for the page
    std::array<int32_t, 4> place{};     // the album on the canvas: left, top, right, bottom
    std::array<int32_t, 4> lastInput{}; // kind, album x, album y, id of the last input
                                        // fed, time apart
    std::array<std::string, SoundTable.size()> soundFiles;
};

WebAlbum& Album() {
    static WebAlbum album;
    return album;
}

// A 24-bit picture (blue, green, red, rows bottom-up) as the canvas's RGBA rows, top first.
void ToRgba(const CImage24& picture, std::vector<uint8_t>& out) {
    const int w = picture.GetWidth(), h = picture.GetHeight();
    out.assign(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = picture.PixelAddress(0, y);
        uint8_t* to = out.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, in += 3, to += 4) {
            to[0] = in[2];
            to[1] = in[1];
            to[2] = in[0];
        }
    }
}

// The names the page knows the session's numbers by, so that a kind appended to either list
// moves nothing the page relies on.
struct NamedNumber {
    const char* name;
    int32_t value;
};
constexpr NamedNumber NUMBERS[] = {
    {"POINTER_DOWN", SESSION_POINTER_DOWN},
    {"POINTER_UP", SESSION_POINTER_UP},
    {"POINTER_MOVE", SESSION_POINTER_MOVE},
    {"RIGHT_DOWN", SESSION_RIGHT_DOWN},
    {"POINTER_LOST", SESSION_POINTER_LOST},
    {"KEY", SESSION_KEY},
    {"TIME", SESSION_TIME},
    {"FRONT_GAINED", SESSION_FRONT_GAINED},
    {"FRONT_LOST", SESSION_FRONT_LOST},
    {"COMMIT_FAILED", SESSION_COMMIT_FAILED},
    {"NEW_SETTINGS", SESSION_NEW_SETTINGS},
    {"DRAW", SESSION_DRAW},
    {"SOUND", SESSION_SOUND},
    {"MUSIC_START", SESSION_MUSIC_START},
    {"MUSIC_STOP", SESSION_MUSIC_STOP},
    {"MUSIC_LEVEL", SESSION_MUSIC_LEVEL},
    {"POINTER_SHOWN", SESSION_POINTER_SHOWN},
    {"COMMIT", SESSION_COMMIT},
    {"PRINT", SESSION_PRINT},
    {"OPEN_PARENTS", SESSION_OPEN_PARENTS},
    {"SHOW_SCREEN", SESSION_SHOW_SCREEN},
    {"SCREEN_TITLE", SESSION_SCREEN_TITLE},
};

bool IsPointer(int kind) {
    return kind == SESSION_POINTER_DOWN || kind == SESSION_POINTER_UP ||
           kind == SESSION_POINTER_MOVE || kind == SESSION_RIGHT_DOWN;
}
} // namespace

extern "C" {

// The data set lies under dataDir, the album's own files under albumDir (the browser's
// stored folder). False when the title's pictures cannot be read.
EMSCRIPTEN_KEEPALIVE int web_start(const char* dataDir, const char* albumDir) {
    WebAlbum& album = Album();
    CFileManager::SetStartDirectory(dataDir);
    CFileManager::SetAlbumDirectory(albumDir);
    if (!album.title.Load())
        return 0;
    ToRgba(album.title.Screen(), album.frame);
    ToRgba(album.title.Cell(), album.cell);
    return 1;
}

// The canvas is width x height pixels: the album's place on it follows.
EMSCRIPTEN_KEEPALIVE const int32_t* web_fit(int32_t width, int32_t height) {
    WebAlbum& album = Album();
    album.fit = CScreenFit(width, height);
    const Rect r = album.fit.AlbumOnScreen();
    album.place = {r.left, r.top, r.right, r.bottom};
    return album.place.data();
}

// One input; a pointer's place is in canvas pixels. Answers how many effects came back.
EMSCRIPTEN_KEEPALIVE int32_t web_feed(int32_t kind, uint32_t time, int32_t x, int32_t y, int32_t id,
                                      int32_t repeat) {
    WebAlbum& album = Album();
    SessionInput input;
    input.kind = static_cast<SessionInputKind>(kind);
    input.time = time;
    input.id = id;
    input.repeat = repeat != 0;
    if (IsPointer(kind)) {
        const ScreenPoint p = album.fit.ToAlbum(x, y);
        input.x = p.x;
        input.y = p.y;
    }
    if (kind != SESSION_TIME)
        album.lastInput = {kind, input.x, input.y, id};
    album.effects.clear();
    album.session.Feed(input, album.effects);
    album.flat.clear();
    for (const SessionEffect& e : album.effects) {
        const int32_t fields[EFFECT_FIELDS] = {e.kind,     e.id,         e.value,      e.rect.left,
                                               e.rect.top, e.rect.right, e.rect.bottom};
        album.flat.insert(album.flat.end(), fields, fields + EFFECT_FIELDS);
    }
    return static_cast<int32_t>(album.effects.size());
}

EMSCRIPTEN_KEEPALIVE const int32_t* web_effects() {
    return Album().flat.data();
}

EMSCRIPTEN_KEEPALIVE const int32_t* web_last_input() {
    return Album().lastInput.data();
}

// The album's screen, 1024 x 768 RGBA.
EMSCRIPTEN_KEEPALIVE const uint8_t* web_frame() {
    return Album().frame.data();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_margin_cell() {
    return Album().cell.data();
}

EMSCRIPTEN_KEEPALIVE int32_t web_margin_cell_side() {
    return TITLE_PATTERN_CELL;
}

// The data set's file of sound id ("StickWAVE" is stick.wav), or an empty name.
EMSCRIPTEN_KEEPALIVE const char* web_sound_file(int32_t id) {
    WebAlbum& album = Album();
    if (id < 0 || static_cast<size_t>(id) >= SoundTable.size())
        return "";
    std::string& name = album.soundFiles[static_cast<size_t>(id)];
    if (name.empty()) {
        const std::string resource = SoundTable[static_cast<size_t>(id)].resourceName;
        const std::string stem = resource.substr(0, resource.rfind("WAVE"));
        for (char c : stem)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name += ".wav";
    }
    return name.c_str();
}

// The session's number for a name of NUMBERS, or -1.
EMSCRIPTEN_KEEPALIVE int32_t web_number(const char* name) {
    for (const NamedNumber& n : NUMBERS)
        if (std::string(n.name) == name)
            return n.value;
    return -1;
}

// The title's pictures, which the page fetches before the rest of the data set: "data002/
// m0001.dat" and so on, or an empty name past the last.
EMSCRIPTEN_KEEPALIVE const char* web_title_file(int32_t index) {
    static std::string name;
    const char* const files[] = {TitleBackgroundTable.fileName, TitlePictureTable.fileName};
    if (index < 0 || index >= static_cast<int32_t>(sizeof files / sizeof files[0]))
        return "";
    name = CFileManager::NativeName(files[index]).substr(1);
    return name.c_str();
}

// Where the catalogue puts things, in album pixels, for the tests and the bench that play the
// album as a child does: a sticker button of the sheet shown (x, y, width, height), and
// a sticker's home (its page, x, y, 0); -1, -1 for an index of none.
EMSCRIPTEN_KEEPALIVE const int32_t* web_sticker_button(int32_t index) {
    static std::array<int32_t, 4> out;
    out = {-1, -1, 0, 0};
    if (index >= 0 && static_cast<size_t>(index) < StickerButtonPlaces.size()) {
        const ButtonPlace& p = StickerButtonPlaces[static_cast<size_t>(index)];
        out = {p.x, p.y, p.width, p.height};
    }
    return out.data();
}

EMSCRIPTEN_KEEPALIVE const int32_t* web_sticker_home(int32_t index) {
    static std::array<int32_t, 4> out;
    out = {-1, -1, 0, 0};
    if (index >= 0 && index < NUMBEROFSTICKERGRAPHICS) {
        const StickerHome& home = StickerHomes[static_cast<size_t>(index)];
        out = {home.page, PAGE_LEFT + home.x, PAGE_TOP + home.y, 0};
    }
    return out.data();
}

// What a print shows, in album pixels (left, top, width, height): the page alone.
EMSCRIPTEN_KEEPALIVE const int32_t* web_print_rect() {
    static const std::array<int32_t, 4> page = {PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT};
    return page.data();
}

// How loud the tune plays at a parents' music level (a MusicLevel), in percent: as the
// Windows album's MIDI output scales the tune's channel volumes.
EMSCRIPTEN_KEEPALIVE int32_t web_music_percent(int32_t level) {
    if (level < MUSIC_NORMAL || level > MUSIC_OFF)
        level = MUSIC_NORMAL;
    return MusicLevelPercent(static_cast<MusicLevel>(level));
}

EMSCRIPTEN_KEEPALIVE int32_t web_sound_count() {
    return static_cast<int32_t>(SoundTable.size());
}
}
