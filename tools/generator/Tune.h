#pragma once
// The notes the background music is written from: the two nursery tunes as note lists, and
// the parts that play them (which voice, from which bar, how far up, how loud). The
// generator plays these into KRV02.mid; a test reads the file back against them, so a note
// changed here is the note the album plays.

#include "sound/MidiProtocol.h"

#include <vector>

namespace tune {

struct Note {
    int key;     // a note number, or REST
    int eighths; // how long, in eighth notes
};

constexpr int REST = 0;
constexpr int EIGHTH = 1, QUARTER = 2, HALF = 4;
constexpr int EIGHTHS_A_BAR = 8;

// The notes by name, for the lists below.
constexpr int C3 = MIDI_NOTE_C3, D3 = MIDI_NOTE_D3, E3 = MIDI_NOTE_E3, F3 = MIDI_NOTE_F3,
              G3 = MIDI_NOTE_G3, A3 = MIDI_NOTE_A3, B3 = MIDI_NOTE_B3;
constexpr int C4 = MIDI_NOTE_C4, D4 = MIDI_NOTE_D4, E4 = MIDI_NOTE_E4, F4 = MIDI_NOTE_F4,
              G4 = MIDI_NOTE_G4, A4 = MIDI_NOTE_A4, B4 = MIDI_NOTE_B4;

// The twinkling star tune: three lines of six quarters and a half, sung 1 2 3 3 1 2. Its
// chords change every half bar for twelve bars, so its lines keep their length.
inline const std::vector<Note>& StarTune() {
    static const std::vector<Note> notes = [] {
        const std::vector<Note> line1 = {{C4, QUARTER}, {C4, QUARTER}, {G4, QUARTER}, {G4, QUARTER},
                                         {A4, QUARTER}, {A4, QUARTER}, {G4, HALF}};
        const std::vector<Note> line2 = {{F4, QUARTER}, {F4, QUARTER}, {E4, QUARTER}, {E4, QUARTER},
                                         {D4, QUARTER}, {D4, QUARTER}, {C4, HALF}};
        const std::vector<Note> line3 = {{G4, QUARTER}, {G4, QUARTER}, {F4, QUARTER}, {F4, QUARTER},
                                         {E4, QUARTER}, {E4, QUARTER}, {D4, HALF}};
        std::vector<Note> t;
        for (const auto* line : {&line1, &line2, &line3, &line3, &line1, &line2})
            t.insert(t.end(), line->begin(), line->end());
        return t;
    }();
    return notes;
}

// The sleeping brother round: four bars, each sung twice.
inline const std::vector<Note>& RoundTune() {
    static const std::vector<Note> notes = [] {
        const std::vector<Note> bars[4] = {
            {{C4, QUARTER}, {D4, QUARTER}, {E4, QUARTER}, {C4, QUARTER}},
            {{E4, QUARTER}, {F4, QUARTER}, {G4, HALF}},
            {{G4, EIGHTH}, {A4, EIGHTH}, {G4, EIGHTH}, {F4, EIGHTH}, {E4, QUARTER}, {C4, QUARTER}},
            {{C4, QUARTER}, {G3, QUARTER}, {C4, HALF}},
        };
        std::vector<Note> t;
        for (const auto& bar : bars)
            for (int twice = 0; twice < 2; ++twice)
                t.insert(t.end(), bar.begin(), bar.end());
        return t;
    }();
    return notes;
}

// The channels of the voices that sing the tunes.
constexpr int MUSIC_BOX = 0;
constexpr int CLARINET = 3;
constexpr int MARIMBA = 4;

// The song begins with a breath of one beat before bar 0.
constexpr int LEAD_IN_EIGHTHS = QUARTER;

struct Part {
    int channel;
    const std::vector<Note>& (*notes)();
    int bar;       // where its first note falls, from bar 0
    int transpose; // semitones up from the note list
    int velocity;
};

// The star tune, the round in three voices, two and four bars apart, then the star tune
// again, an octave up. The accompaniment follows the sections: the star tune's chords under
// PART_STAR and PART_STAR_AGAIN, the round's under the round's voices.
enum { PART_STAR, PART_ROUND, PART_ROUND_SECOND, PART_ROUND_THIRD, PART_STAR_AGAIN };
inline const Part PARTS[] = {
    {MUSIC_BOX, StarTune, 0, MIDI_OCTAVE, 96},
    {MUSIC_BOX, RoundTune, 12, MIDI_OCTAVE, 92},
    {CLARINET, RoundTune, 14, 0, 84},
    {MARIMBA, RoundTune, 16, MIDI_OCTAVE, 90},
    {MUSIC_BOX, StarTune, 24, 2 * MIDI_OCTAVE, 84},
};

} // namespace tune
