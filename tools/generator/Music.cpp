/*
 * Builds a complete MIDI file in memory and returns its bytes. Notes are gathered on seven tracks
 * as events at absolute ticks; only at the end does each track sort its events and turn the ticks
 * into the gaps the format stores. MakeMusic sets up the instrument tracks, then plays the star
 * tune, the round and the star tune again, fitting chords, bass and drums to the ticks the notes
 * really took. A section that would begin before the previous one ends raises an error.
 */
#include "tools/generator/Music.h"

#include "sound/MidiProtocol.h"
#include "tools/generator/Tune.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// The header carries this number too, so players read the gaps at this scale. An eighth is 240
// ticks and a bar 4 * 480 = 1920.
constexpr int DIVISION = 480; // ticks a quarter note
constexpr int BEAT = DIVISION;
constexpr int EIGHTH_TICKS = DIVISION / 2;
constexpr int BEATS_A_BAR = 4;
constexpr int BAR = BEATS_A_BAR * BEAT;
static_assert(BAR == tune::EIGHTHS_A_BAR * EIGHTH_TICKS, "the note list's bars are the file's");
// The time signature stores its lower number as an exponent: 2^2 = 4.
constexpr int QUARTER_AS_POWER_OF_TWO = 2;
// Microseconds a quarter note: 60,000,000 / 500,000 = 120.
constexpr int TEMPO = 500000; // 120 beats a minute

// The accompaniment's channels; the voices' are the note list's.
constexpr int PIANO = 1;
constexpr int BASS = 2;
constexpr int DRUMS = MIDI_PERCUSSION_CHANNEL;

// Intervals above a chord's root, in semitones.
constexpr int MAJOR_THIRD = 4;
constexpr int FIFTH = 7;

// MIDI files put the high byte first, whatever the machine's own order: 480 goes out as 01 E0.
void PutBig16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    PutBig16(out, v >> 16);
    PutBig16(out, v & 0xFFFF);
}

// Writes v seven bits a byte, high group first, with the top bit set on all bytes but the last.
// Groups are collected from the low end and so written back to front: 480 = 3 * 128 + 96 becomes
// 83 60. Zero still gives one byte, and five groups hold any 32-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & MIDI_VARLEN_BITS;
        v >>= 7;
    } while (v);
    while (n--)
        out.push_back(static_cast<uint8_t>(groups[n] | (n ? MIDI_VARLEN_MORE : 0)));
}

// The kind fills the high four bits and the channel the low four, so a channel must be 0 to 15.
uint8_t Status(int kind, int channel) {
    return static_cast<uint8_t>(kind | channel);
}

// One message at its absolute tick. The bytes hold no delta time, since that is known only after
// sorting.
struct Event {
    int tick;
    int order; // note-offs first at the same tick, so repeated notes re-strike
    std::vector<uint8_t> bytes;
};

class Track {
  public:
    void Meta(int tick, int type, const std::vector<uint8_t>& data) {
        std::vector<uint8_t> b = {MIDI_META, static_cast<uint8_t>(type)};
        PutVarLen(b, static_cast<uint32_t>(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        m_Events.push_back({tick, 1, b});
    }
    void Name(const std::string& name) {
        Meta(0, MIDI_META_TRACK_NAME, std::vector<uint8_t>(name.begin(), name.end()));
    }
    // Sits at tick 0 with order 1, as Program does. A note starting at tick 0 ties with it and the
    // stable sort keeps call order, so set a channel up before adding its notes.
    void Control(int channel, int controller, int value) {
        m_Events.push_back({0,
                            1,
                            {Status(MIDI_CONTROL_CHANGE, channel), static_cast<uint8_t>(controller),
                             static_cast<uint8_t>(value)}});
    }
    void Program(int channel, int program) {
        m_Events.push_back(
            {0, 1, {Status(MIDI_PROGRAM_CHANGE, channel), static_cast<uint8_t>(program)}});
    }
    // Adds both ends of the note at once, so events do not arrive in time order and Encode has to
    // sort them.
    void Note(int channel, int tick, int length, int key, int velocity) {
        m_Events.push_back({tick,
                            1,
                            {Status(MIDI_NOTE_ON, channel), static_cast<uint8_t>(key),
                             static_cast<uint8_t>(velocity)}});
        m_Events.push_back(
            {tick + length,
             0,
             {Status(MIDI_NOTE_OFF, channel), static_cast<uint8_t>(key), MIDI_NOTE_OFF_VELOCITY}});
    }
    // Returns the whole track chunk. endTick must not lie before the last event, or the final gap
    // would go negative and wrap to a huge unsigned number.
    std::vector<uint8_t> Encode(int endTick) {
        std::stable_sort(m_Events.begin(), m_Events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> data;
        int now = 0;
        for (const Event& e : m_Events) {
            // The gap since the previous event: ticks 0, 432 and 480 are stored as 0, 432 and 48.
            PutVarLen(data, e.tick - now);
            now = e.tick;
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        // Every track ends at the same tick, so the loop starts again cleanly.
        PutVarLen(data, endTick - now);
        data.insert(data.end(), {MIDI_META, MIDI_META_END_OF_TRACK, 0});
        std::vector<uint8_t> chunk(MIDI_TRACK_CHUNK_ID, MIDI_TRACK_CHUNK_ID + MIDI_CHUNK_ID_BYTES);
        // The length counts the bytes that follow it, end-of-track event included, so the data
        // must be finished first.
        PutBig32(chunk, static_cast<uint32_t>(data.size()));
        chunk.insert(chunk.end(), data.begin(), data.end());
        return chunk;
    }

  private:
    std::vector<Event> m_Events;
};

// A part's bars are counted from the end of the lead-in, not from tick 0.
int PartStart(const tune::Part& part) {
    return tune::LEAD_IN_EIGHTHS * EIGHTH_TICKS + part.bar * BAR;
}

// Plays a part of the note list; returns the tick after its last note.
int Play(Track& track, const tune::Part& part) {
    int tick = PartStart(part);
    for (const tune::Note& n : part.notes()) {
        // A note sounds for nine tenths of its length, an eighth for 216 of its 240 ticks, while
        // tick moves on by the full length. A rest only moves tick.
        const int length = n.eighths * EIGHTH_TICKS;
        if (n.key != tune::REST)
            track.Note(part.channel, tick, length * 9 / 10, n.key + part.transpose, part.velocity);
        tick += length;
    }
    return tick;
}

// Chord roots of the star tune, one a half bar; all major chords.
using tune::C3, tune::F3, tune::G3;
constexpr int STAR_HALF_BARS = 24;
const int STAR_CHORDS[STAR_HALF_BARS] = {C3, C3, F3, C3, F3, C3, G3, C3, C3, F3, C3, G3,
                                         C3, F3, C3, G3, C3, C3, F3, C3, F3, C3, G3, C3};

void StarAccompaniment(Track& chords, Track& bass, int start, int end) {
    // 24 half bars are 23040 ticks. If the note list changes length, this stops the build of the
    // file instead of letting chords and melody drift apart.
    if (end - start != STAR_HALF_BARS * BAR / 2)
        throw std::runtime_error("the star tune no longer fills its chords");
    for (int h = 0; h < STAR_HALF_BARS; ++h) {
        const int root = STAR_CHORDS[h];
        const int t = start + h * 2 * BEAT;
        chords.Note(PIANO, t, 2 * BEAT - 40, root + MIDI_OCTAVE, 52);
        chords.Note(PIANO, t, 2 * BEAT - 40, root + MIDI_OCTAVE + MAJOR_THIRD, 48);
        chords.Note(PIANO, t, 2 * BEAT - 40, root + MIDI_OCTAVE + FIFTH, 48);
        // The bass splits the half bar: the root on its first beat, the fifth on its second.
        bass.Note(BASS, t, BEAT - 30, root - MIDI_OCTAVE, 70);
        bass.Note(BASS, t + BEAT, BEAT - 30, root - MIDI_OCTAVE + FIFTH, 62);
    }
}

// The round stays on one chord: C major over C and G in the bass.
void RoundAccompaniment(Track& chords, Track& bass, int start, int end) {
    // Rounds up: a last bar that is only partly filled still gets its full chord and bass.
    for (int b = 0; b * BAR < end - start; ++b) {
        const int t = start + b * BAR;
        chords.Note(PIANO, t, BAR - 60, MIDI_NOTE_C4, 40);
        chords.Note(PIANO, t, BAR - 60, MIDI_NOTE_E4, 38);
        chords.Note(PIANO, t, BAR - 60, MIDI_NOTE_G4, 38);
        bass.Note(BASS, t, 2 * BEAT - 40, MIDI_NOTE_C3 - MIDI_OCTAVE, 72);
        bass.Note(BASS, t + 2 * BEAT, 2 * BEAT - 40, MIDI_NOTE_G3 - MIDI_OCTAVE, 64);
    }
}

void Drums(Track& drums, int start, int beats) {
    for (int b = 0; b < beats; ++b) {
        const int t = start + b * BEAT;
        // In each bar the bass drum falls on beat 0 and the maracas on beats 1 and 3.
        if (b % BEATS_A_BAR == 0)
            drums.Note(DRUMS, t, 60, MIDI_DRUM_BASS_DRUM, 60);
        if (b % 2 == 1)
            drums.Note(DRUMS, t, 60, MIDI_DRUM_MARACAS, 50);
        drums.Note(DRUMS, t + BEAT / 2, 40, MIDI_DRUM_CLOSED_HI_HAT, 34); // on the off-beat
    }
}

} // namespace

std::vector<uint8_t> MakeMusic() {
    Track tempo, melody, chords, bass, voice2, voice3, drums;
    tempo.Name("Pastelle 2 tunes");
    tempo.Meta(0, MIDI_META_TIME_SIGNATURE,
               {BEATS_A_BAR, QUARTER_AS_POWER_OF_TWO, MIDI_CLOCKS_PER_QUARTER,
                MIDI_THIRTY_SECONDS_PER_QUARTER});
    std::vector<uint8_t> tempoBytes;
    // High byte first: 500000 is 07 A1 20.
    for (int i = MIDI_TEMPO_BYTES - 1; i >= 0; --i)
        tempoBytes.push_back(static_cast<uint8_t>(TEMPO >> (8 * i)));
    tempo.Meta(0, MIDI_META_SET_TEMPO, tempoBytes);
    const struct {
        Track* track;
        const char* name;
        int channel, program, volume, pan;
    } setup[] = {
        {&melody, "Music box", tune::MUSIC_BOX, MIDI_INSTRUMENT_MUSIC_BOX, 110, MIDI_PAN_CENTRE},
        {&chords, "Piano", PIANO, MIDI_INSTRUMENT_PIANO, 70, 44},
        {&bass, "Bass", BASS, MIDI_INSTRUMENT_ACOUSTIC_BASS, 90, MIDI_PAN_CENTRE},
        {&voice2, "Clarinet", tune::CLARINET, MIDI_INSTRUMENT_CLARINET, 85, 88},
        {&voice3, "Marimba", tune::MARIMBA, MIDI_INSTRUMENT_MARIMBA, 95, 30},
        {&drums, "Drums", DRUMS, MIDI_DRUM_KIT_STANDARD, 70, MIDI_PAN_CENTRE},
    };
    for (const auto& s : setup) {
        s.track->Name(s.name);
        s.track->Program(s.channel, s.program);
        s.track->Control(s.channel, MIDI_CONTROLLER_CHANNEL_VOLUME, s.volume);
        s.track->Control(s.channel, MIDI_CONTROLLER_PAN, s.pan);
    }

    const int star = PartStart(tune::PARTS[tune::PART_STAR]);
    // The accompaniment takes its span from what Play returns, so the melody has to be laid down
    // first.
    const int starEnd = Play(melody, tune::PARTS[tune::PART_STAR]);
    StarAccompaniment(chords, bass, star, starEnd);
    Drums(drums, star, (starEnd - star) / BEAT);

    const int round = PartStart(tune::PARTS[tune::PART_ROUND]);
    if (round < starEnd)
        throw std::runtime_error("the round starts before the star tune ends");
    int end = Play(melody, tune::PARTS[tune::PART_ROUND]);
    // The voices can finish at different ticks; chords and drums run on until the latest one ends.
    end = std::max(end, Play(voice2, tune::PARTS[tune::PART_ROUND_SECOND]));
    end = std::max(end, Play(voice3, tune::PARTS[tune::PART_ROUND_THIRD]));
    RoundAccompaniment(chords, bass, round, end);
    Drums(drums, round, (end - round) / BEAT);

    const int again = PartStart(tune::PARTS[tune::PART_STAR_AGAIN]);
    if (again < end)
        throw std::runtime_error("the star tune comes again before the round ends");
    const int againEnd = Play(melody, tune::PARTS[tune::PART_STAR_AGAIN]);
    StarAccompaniment(chords, bass, again, againEnd);
    Drums(drums, again, (againEnd - again) / BEAT);
    // Two more beats, 960 ticks, pass after the last melody note before every track ends.
    const int finish = againEnd + 2 * BEAT;

    // The tempo track comes first, where format 1 expects the tempo map. The header's track count
    // is taken from this array.
    Track* const tracks[] = {&tempo, &melody, &chords, &bass, &voice2, &voice3, &drums};
    std::vector<uint8_t> out(MIDI_HEADER_CHUNK_ID, MIDI_HEADER_CHUNK_ID + MIDI_CHUNK_ID_BYTES);
    PutBig32(out, MIDI_HEADER_DATA_BYTES);
    PutBig16(out, MIDI_FORMAT_SIMULTANEOUS);
    PutBig16(out, static_cast<uint32_t>(std::size(tracks)));
    PutBig16(out, DIVISION);
    for (Track* track : tracks) {
        const std::vector<uint8_t> chunk = track->Encode(finish);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}
