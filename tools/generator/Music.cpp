/*
 * Builds a complete MIDI file in memory. Tracks collect events under absolute ticks in whatever
 * order the arranging code adds them, and encoding later sorts them and turns the ticks into the
 * gaps that MIDI stores. The arrangement runs as a chain: playing a tune returns the tick where it
 * ends, and that tick starts the next section and its accompaniment. The tracks are encoded last,
 * once the common end tick is known.
 */
#include "tools/generator/Music.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int DIVISION = 480; // ticks a quarter note
constexpr int BEAT = DIVISION;
// Microseconds a quarter note, the unit of the MIDI tempo event: 60,000,000 / 500,000 = 120.
constexpr int TEMPO = 500000; // 120 beats a minute

struct Event {
    int tick;
    // Note-offs carry 0 and all other events 1.
    int order; // note-offs first at the same tick, so repeated notes re-strike
    // The message with its status byte but without its time, which Encode puts in front.
    std::vector<uint8_t> bytes;
};

class Track {
  public:
    // The length is written as a single byte, so data must stay below 128 bytes: a set top bit
    // would mean that the length goes on in the next byte.
    void Meta(int tick, uint8_t type, const std::vector<uint8_t>& data) {
        std::vector<uint8_t> b = {0xFF, type, static_cast<uint8_t>(data.size())};
        b.insert(b.end(), data.begin(), data.end());
        m_Events.push_back({tick, 1, b});
    }
    void Name(const std::string& name) {
        Meta(0, 0x03, std::vector<uint8_t>(name.begin(), name.end()));
    }
    void Short(int tick, uint8_t status, uint8_t a, uint8_t b) {
        m_Events.push_back({tick, 1, {status, a, b}});
    }
    void Program(int channel, uint8_t program) {
        m_Events.push_back({0, 1, {static_cast<uint8_t>(0xC0 | channel), program}});
    }
    // Adds the strike and its release together, so no key is left sounding. The release lies ahead
    // of notes added later, which is why Encode has to sort.
    void Note(int channel, int tick, int length, int key, int velocity) {
        m_Events.push_back({tick,
                            1,
                            {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key),
                             static_cast<uint8_t>(velocity)}});
        m_Events.push_back({tick + length,
                            0,
                            {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 64}});
    }
    // endTick must not lie before the last event, since a negative gap would turn into a huge
    // unsigned one in PutVarLen.
    std::vector<uint8_t> Encode(int endTick) {
        // The sort must be stable: events with equal tick and order keep the order they were added
        // in, so the setup at tick 0 stays as MakeMusic wrote it.
        std::stable_sort(m_Events.begin(), m_Events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        // The events are gathered apart from the chunk because its header needs their size in
        // bytes first.
        std::vector<uint8_t> data;
        int now = 0;
        for (const Event& e : m_Events) {
            PutVarLen(data, e.tick - now);
            now = e.tick;
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        // Every track ends at the same tick, so the loop starts again cleanly.
        PutVarLen(data, endTick - now);
        // The end-of-track event, which must close a MIDI track.
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
        Put32(chunk, static_cast<uint32_t>(data.size()));
        chunk.insert(chunk.end(), data.begin(), data.end());
        return chunk;
    }
    // Most significant byte first, as MIDI files need, whatever the byte order of the machine.
    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    }

  private:
    // Writes seven bits a byte, highest group first, with the top bit set on all but the last
    // byte. For 480 the groups are 0x60 and 0x03, written as 0x83 0x60. Zero still gives one byte,
    // and five groups are enough for 32 bits.
    static void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
        uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = v & 0x7F;
            v >>= 7;
        } while (v);
        while (n--)
            out.push_back(static_cast<uint8_t>(groups[n] | (n ? 0x80 : 0)));
    }
    std::vector<Event> m_Events;
};

struct Note {
    int key; // 0 is a rest
    int eighths;
};

// Keys, C major around middle C (60).
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, G3 = 55;

// The twinkling star tune, in quarter notes with a long note ending each line.
const std::vector<Note>& StarTune() {
    static const std::vector<Note> tune = [] {
        const std::vector<Note> line1 = {{C4, 2}, {C4, 2}, {G4, 2}, {G4, 2},
                                         {A4, 2}, {A4, 2}, {G4, 4}};
        const std::vector<Note> line2 = {{F4, 2}, {F4, 2}, {E4, 2}, {E4, 2},
                                         {D4, 2}, {D4, 2}, {C4, 4}};
        const std::vector<Note> line3 = {{G4, 2}, {G4, 2}, {F4, 2}, {F4, 2},
                                         {E4, 2}, {E4, 2}, {D4, 4}};
        std::vector<Note> t;
        // Six lines of 16 eighths make 48 beats, the length that STAR_CHORDS and the drum calls
        // for this tune count on.
        for (const auto* line : {&line1, &line2, &line3, &line3, &line1, &line2})
            t.insert(t.end(), line->begin(), line->end());
        return t;
    }();
    return tune;
}

// The sleeping brother round: eight bars, each bar sung twice.
const std::vector<Note>& RoundTune() {
    static const std::vector<Note> tune = [] {
        const std::vector<Note> bars[4] = {
            {{C4, 2}, {D4, 2}, {E4, 2}, {C4, 2}},
            {{E4, 2}, {F4, 2}, {G4, 4}},
            {{G4, 1}, {A4, 1}, {G4, 1}, {F4, 1}, {E4, 2}, {C4, 2}},
            {{C4, 2}, {G3, 2}, {C4, 4}},
        };
        std::vector<Note> t;
        for (const auto& bar : bars)
            for (int twice = 0; twice < 2; ++twice)
                t.insert(t.end(), bar.begin(), bar.end());
        return t;
    }();
    return tune;
}

// Returns the tick just after the tune, rests included, so the next section can start there.
int Play(Track& track, int channel, int start, const std::vector<Note>& tune, int transpose,
         int velocity) {
    int tick = start;
    for (const Note& n : tune) {
        // Two eighths make a beat: 2 * 480 / 2 = 480 ticks. The note sounds for nine tenths of
        // that, 432, which parts repeated notes.
        const int length = n.eighths * BEAT / 2;
        if (n.key)
            track.Note(channel, tick, length * 9 / 10, n.key + transpose, velocity);
        tick += length;
    }
    return tick;
}

// Chord roots of the star tune, one a half bar; all major chords.
const int STAR_CHORDS[24] = {0, 0, 5, 0, 5, 0, 7, 0, 0, 5, 0, 7,
                             0, 5, 0, 7, 0, 0, 5, 0, 5, 0, 7, 0};

// Puts a major triad an octave above the root, at 0, 4 and 7 semitones, over a bass that plays
// root and fifth. For root 48 that is 60, 64, 67 over 36, then 43.
void StarAccompaniment(Track& chords, Track& bass, int start) {
    for (int h = 0; h < 24; ++h) {
        const int root = 48 + STAR_CHORDS[h];
        const int t = start + h * 2 * BEAT;
        chords.Note(1, t, 2 * BEAT - 40, root + 12, 52);
        chords.Note(1, t, 2 * BEAT - 40, root + 16, 48);
        chords.Note(1, t, 2 * BEAT - 40, root + 19, 48);
        bass.Note(2, t, BEAT - 30, root - 12, 70);
        bass.Note(2, t + BEAT, BEAT - 30, root - 5, 62);
    }
}

// Channel 9, counted from zero, is the General MIDI drum channel, where the key picks the
// instrument. Beats count from start, so start must fall on a bar line of the tune.
void Drums(Track& drums, int start, int beats) {
    for (int b = 0; b < beats; ++b) {
        const int t = start + b * BEAT;
        if (b % 4 == 0)
            drums.Note(9, t, 60, 36, 60); // bass drum
        if (b % 2 == 1)
            drums.Note(9, t, 60, 70, 50);        // maracas
        drums.Note(9, t + BEAT / 2, 40, 42, 34); // closed hi-hat on the off-beat
    }
}

} // namespace

std::vector<uint8_t> MakeMusic() {
    Track tempo, melody, chords, bass, voice2, voice3, drums;
    tempo.Name("Pastelle 2 tunes");
    tempo.Meta(0, 0x58, {4, 2, 24, 8});
    // The tempo takes three bytes, highest first: 500000 is 07 A1 20.
    tempo.Meta(0, 0x51,
               {static_cast<uint8_t>(TEMPO >> 16), static_cast<uint8_t>(TEMPO >> 8),
                static_cast<uint8_t>(TEMPO)});
    // Channels and programs count from zero; pan 64 is the centre.
    const struct {
        Track* track;
        const char* name;
        int channel, program, volume, pan;
    } setup[] = {
        {&melody, "Music box", 0, 10, 110, 64}, {&chords, "Piano", 1, 0, 70, 44},
        {&bass, "Bass", 2, 32, 90, 64},         {&voice2, "Clarinet", 3, 71, 85, 88},
        {&voice3, "Marimba", 4, 12, 95, 30},    {&drums, "Drums", 9, 0, 70, 64},
    };
    for (const auto& s : setup) {
        s.track->Name(s.name);
        s.track->Program(s.channel, static_cast<uint8_t>(s.program));
        s.track->Short(0, static_cast<uint8_t>(0xB0 | s.channel), 7,
                       static_cast<uint8_t>(s.volume));
        s.track->Short(0, static_cast<uint8_t>(0xB0 | s.channel), 10, static_cast<uint8_t>(s.pan));
    }

    // Star tune, then the round in three voices, then the star tune again, an octave up.
    int t = BEAT; // a breath before the first note
    // Kept because Play moves t on, while chords, bass and drums must start with the melody.
    const int star = t;
    t = Play(melody, 0, t, StarTune(), 12, 96);
    StarAccompaniment(chords, bass, star);
    Drums(drums, star, 48);

    const int round = t;
    const int bar = 4 * BEAT;
    int end = Play(melody, 0, round, RoundTune(), 12, 92);
    // The voices enter two bars apart, so the eight-bar tune ends last in voice3, 4 + 8 = 12 bars
    // after round.
    end = std::max(end, Play(voice2, 3, round + 2 * bar, RoundTune(), 0, 84));
    end = std::max(end, Play(voice3, 4, round + 4 * bar, RoundTune(), 12, 90));
    // One C major chord fits under all the bars, so the overlapping voices need no chord changes.
    for (int b = 0; b * bar < end - round; ++b) {
        chords.Note(1, round + b * bar, bar - 60, 60, 40);
        chords.Note(1, round + b * bar, bar - 60, 64, 38);
        chords.Note(1, round + b * bar, bar - 60, 67, 38);
        bass.Note(2, round + b * bar, 2 * BEAT - 40, 36, 72);
        bass.Note(2, round + b * bar + 2 * BEAT, 2 * BEAT - 40, 43, 64);
    }
    Drums(drums, round, (end - round) / BEAT);

    const int again = end;
    t = Play(melody, 0, again, StarTune(), 24, 84);
    StarAccompaniment(chords, bass, again);
    Drums(drums, again, 48);
    // Two silent beats before the loop: the last section ends at tick 69600, so finish is 70560,
    // or 73.5 seconds.
    const int finish = t + 2 * BEAT;

    // Header of six data bytes: format 1, seven tracks, then the division. The 7 must match the
    // number of tracks in the loop below.
    std::vector<uint8_t> out = {'M',
                                'T',
                                'h',
                                'd',
                                0,
                                0,
                                0,
                                6,
                                0,
                                1,
                                0,
                                7,
                                static_cast<uint8_t>(DIVISION >> 8),
                                static_cast<uint8_t>(DIVISION)};
    // The tempo track goes first, where format 1 keeps the tempo map.
    for (Track* track : {&tempo, &melody, &chords, &bass, &voice2, &voice3, &drums}) {
        const std::vector<uint8_t> chunk = track->Encode(finish);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}
