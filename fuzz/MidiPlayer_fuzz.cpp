// The player stepping through a song the reader accepted: it plays as it was checked. Every
// message is a channel message, the song ends when its playing time says (its tempo map in
// one track), and no wake reads past a track. Bytes the reader refuses are played once more as
// one unchecked track, which must stop at its end without a bad read.
#include "fuzz/MidiFuzzInput.h"
#include "sound/MidiFile.h"
#include "sound/MidiSequencer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

class CheckingSink : public MidiSink {
  public:
    void SendShortMessage(uint32_t message) override {
        const uint32_t status = message & 0xFF, first = (message >> 8) & 0xFF,
                       second = (message >> 16) & 0xFF;
        if (status < 0x80 || status >= 0xF0 || first >= 0x80 || second >= 0x80 ||
            message > 0xFFFFFF)
            std::abort();
        const uint32_t kind = status & 0xF0;
        if ((kind == 0xC0 || kind == 0xD0) && second != 0)
            std::abort();
        ++sent;
    }
    void SongEnded() override { ++endings; }
    unsigned sent = 0;
    unsigned endings = 0;
};

const int MAX_WAKES = 20000;

// How far a song's end may stray from its playing time on a millisecond clock: a wake comes
// up to a millisecond after its event, and the ticks it overshot are then counted at the tempo
// in force before the wake's tempo events, up to |new / old - 1| milliseconds each.
double AllowedStray(const MidiSong& song, double milliseconds) {
    struct Change {
        int64_t tick;
        int32_t tempo;
    };
    std::vector<Change> changes;
    int tracksWithTempo = 0;
    for (const MidiTrack& track : song.tracks) {
        const size_t before = changes.size();
        const uint8_t* position = track.Begin();
        uint8_t status = 255;
        int64_t tick = 0;
        for (;;) {
            const int32_t delta = ReadVarLen(position, track.End());
            MidiEvent event;
            if (delta < 0 || !ReadMidiEvent(position, track.End(), status, &event) ||
                event.IsEndOfTrack())
                break;
            tick += delta;
            if (event.tempo > 0)
                changes.push_back({tick, event.tempo});
        }
        if (changes.size() > before)
            ++tracksWithTempo;
    }
    // Songs keep their tempo map in one track; one spread over several is played in time
    // order too, but its bound is not worked out here.
    if (tracksWithTempo > 1)
        return HUGE_VAL;
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.tick < b.tick; });
    double stray = 2.0 + 0.001 * milliseconds;
    double tempo = MIDI_DEFAULT_TEMPO;
    for (const Change& change : changes) {
        stray += 1.0 + std::fabs(change.tempo / tempo - 1.0);
        tempo = change.tempo;
    }
    return stray;
}

// Wakes the player on a fake clock as the timer would; the clock time of the song's end, or -1.
int64_t PlayOnClock(MidiEventPlayer& player, CheckingSink& sink) {
    uint64_t now = 0;
    for (int wake = 0; wake < MAX_WAKES; ++wake) {
        const uint32_t delay = player.Wake(static_cast<uint32_t>(now));
        if (sink.endings > 0)
            return delay == 0 ? int64_t(now) : (std::abort(), -1);
        if (delay == 0 || delay > MIDI_LONGEST_WAKE)
            std::abort();
        now += delay;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MidiSong song;
    bool reads = false;
    {
        const MidiFuzzFile input(data, size);
        if (!input.Written())
            return 0;
        reads = bool(ReadMidiFile(MidiFuzzFile::Path().c_str(), &song));
    }
    CheckingSink sink;
    MidiEventPlayer player(sink);
    if (reads) {
        const double seconds = MidiSongSeconds(song);
        const double stray = AllowedStray(song, seconds * 1000.0);
        player.Start(std::move(song), 1);
        const int64_t end = PlayOnClock(player, sink);
        // Within the wakes given, the song ends when its playing time says.
        const double milliseconds = seconds * 1000.0;
        if (milliseconds < MAX_WAKES / 2) {
            if (end < 0)
                std::abort();
            if (std::fabs(double(end) - milliseconds) > stray)
                std::abort();
        }
        return 0;
    }
    // Refused bytes as a track that was never checked.
    MidiSong raw;
    raw.format = 0;
    raw.trackCount = 1;
    raw.division = 96;
    raw.tracks.resize(1);
    raw.tracks[0].data.assign(data, data + size);
    raw.tracks[0].length = static_cast<int32_t>(size);
    player.Start(std::move(raw), 1);
    PlayOnClock(player, sink);
    return 0;
}
