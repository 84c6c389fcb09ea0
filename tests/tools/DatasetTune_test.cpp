// The built tune read back with the album's own MIDI reader: every voice plays the notes of
// the generator's note list, at the parts' bars, transposition and loudness, and nothing else.

#include "sound/MidiFile.h"
#include "support/DatasetFiles.h"
#include "tools/generator/Tune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Heard {
    int64_t on = 0;
    int64_t off = -1; // -1 while it sounds
    int key = 0;
    int velocity = 0;
};

// A note as the note list writes it: where it starts, how long it is, which and how loud.
struct Written {
    int64_t on;
    int eighths;
    int key;
    int velocity;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "key " << h.key << " at " << h.on << " to " << h.off << " velocity "
               << h.velocity;
}

std::ostream& operator<<(std::ostream& out, const Written& w) {
    return out << "key " << w.key << " at " << w.on << " for " << w.eighths << " eighths velocity "
               << w.velocity;
}

// Every note of the song by channel, in the order they start.
std::map<int, std::vector<Heard>> NotesOf(const MidiSong& song) {
    std::map<int, std::vector<Heard>> notes;
    for (const MidiTrack& track : song.tracks) {
        const uint8_t* position = track.Begin();
        uint8_t status = MIDI_NO_STATUS;
        int64_t tick = 0;
        MidiEvent event;
        while (!event.IsEndOfTrack()) {
            const int32_t delta = ReadVarLen(position, track.End());
            EXPECT_GE(delta, 0);
            const MidiReadResult read = ReadMidiEvent(position, track.End(), status, &event);
            if (delta < 0 || !read) {
                ADD_FAILURE() << (read ? "a bad delta time" : read.Problem());
                return notes;
            }
            tick += delta;
            if (event.kind != MidiEvent::CHANNEL)
                continue;
            const int kind = static_cast<int>(MidiStatusOf(event.message)) & MIDI_KIND_MASK;
            const int channel = static_cast<int>(MidiStatusOf(event.message)) & MIDI_CHANNEL_MASK;
            const int key = static_cast<int>(MidiFirstDataOf(event.message));
            const int velocity = static_cast<int>(MidiSecondDataOf(event.message));
            std::vector<Heard>& heard = notes[channel];
            if (kind == MIDI_NOTE_ON && velocity > 0) {
                heard.push_back({tick, -1, key, velocity});
            } else if (kind == MIDI_NOTE_OFF || kind == MIDI_NOTE_ON) {
                // The earliest sounding note of that key ends.
                bool ended = false;
                for (Heard& h : heard)
                    if (h.key == key && h.off < 0) {
                        h.off = tick;
                        ended = true;
                        break;
                    }
                EXPECT_TRUE(ended) << "an end without a start, key " << key << " at " << tick;
            }
        }
    }
    return notes;
}

TEST(DatasetTune, EveryVoicePlaysItsPartsOfTheNoteList) {
    MidiSong song;
    const std::string path = dataset::DatasetPath("/KRV02.mid");
    const MidiReadResult read = ReadMidiFile(path.c_str(), &song);
    ASSERT_TRUE(read) << read.Problem();
    ASSERT_EQ(song.division % 2, 0);
    const int64_t eighth = song.division / 2;
    const std::map<int, std::vector<Heard>> heard = NotesOf(song);

    std::map<int, std::vector<Written>> written;
    for (const tune::Part& part : tune::PARTS) {
        int64_t tick = (tune::LEAD_IN_EIGHTHS + int64_t{part.bar} * tune::EIGHTHS_A_BAR) * eighth;
        for (const tune::Note& n : part.notes()) {
            if (n.key != tune::REST)
                written[part.channel].push_back(
                    {tick, n.eighths, n.key + part.transpose, part.velocity});
            tick += n.eighths * eighth;
        }
    }
    // The parts in the order they sound, whatever the table's order.
    for (auto& voice : written)
        std::stable_sort(voice.second.begin(), voice.second.end(),
                         [](const Written& a, const Written& b) { return a.on < b.on; });
    ASSERT_FALSE(written.empty());
    for (const auto& [channel, notes] : written) {
        SCOPED_TRACE("channel " + std::to_string(channel));
        const auto found = heard.find(channel);
        ASSERT_NE(found, heard.end());
        const std::vector<Heard>& played = found->second;
        EXPECT_EQ(played.size(), notes.size());
        // The first note that differs says it; the ones behind it would only repeat it.
        for (size_t i = 0; i < std::min(notes.size(), played.size()); ++i) {
            const Heard& p = played[i];
            const Written& w = notes[i];
            // It ends within its value, so a repeated note strikes again.
            const bool same = p.key == w.key && p.on == w.on && p.velocity == w.velocity &&
                              p.off > p.on && p.off <= p.on + w.eighths * eighth;
            if (!same) {
                ADD_FAILURE() << "note " << i << ": written " << w << ", played " << p;
                break;
            }
        }
    }
    FreeTracks(&song);
}

} // namespace
