#include "sound/MidiFile.h"

#include "files/FileManager.h"
#include "files/FilePath.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const TEXT_CANNOT_OPEN = "File cannot be loaded for reading.";
const char* const TEXT_FILE_HEADER = "Error encountered when reading the MIDI file header.";
const char* const TEXT_HEADER_CHUNK = "Error encountered when reading the MIDI header chunk.";
const char* const TEXT_SMPTE =
    "The SMPTE time codes used in this file are not supported by this program.";
const char* const TEXT_INCONSISTENT = "Error due to inconsistent information in MIDI header chunk.";
const char* const TEXT_FORMAT = "The format of this MIDI file is not supported by this program.";
const char* const TEXT_MEMORY = "Error encountered when allocating memory for this file.";
const char* const TEXT_TRACK_CHUNK = "Error encountered when reading track chunk.";
const char* const TEXT_NO_TIME = "The song in this file takes no time to play.";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The file with the number of bytes not read yet, so that no length taken from the file is
// allocated before the bytes behind it are known to exist.
class MidiInput {
  public:
    explicit MidiInput(const char* path) : m_File(OpenFile(path, "rb")) {
        const long long size = CFileManager::FileSize(path);
        m_Remaining = size < 0 ? std::numeric_limits<std::uintmax_t>::max()
                               : static_cast<std::uintmax_t>(size);
    }
    bool IsOpen() const { return m_File != nullptr; }
    std::uintmax_t Remaining() const { return m_Remaining; }

    bool Read(void* buffer, size_t count) {
        const size_t got = std::fread(buffer, 1, count, m_File.get());
        m_Remaining = got < m_Remaining ? m_Remaining - got : 0;
        return got == count;
    }
    // Skips count bytes; false when the file does not hold that many more.
    bool Skip(std::uintmax_t count) {
        if (count > m_Remaining)
            return false;
        // In steps a long holds: a long is 32 bits on Windows.
        constexpr std::uintmax_t STEP = std::numeric_limits<int32_t>::max();
        for (std::uintmax_t left = count; left > 0;) {
            const std::uintmax_t step = left < STEP ? left : STEP;
            if (std::fseek(m_File.get(), static_cast<long>(step), SEEK_CUR) != 0)
                return false;
            left -= step;
        }
        m_Remaining -= count;
        return true;
    }

  private:
    FilePtr m_File;
    std::uintmax_t m_Remaining = 0;
};

uint32_t BigEndian32(const uint8_t* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) |
           uint32_t(bytes[3]);
}

int16_t BigEndian16(const uint8_t* bytes) {
    return static_cast<int16_t>(static_cast<uint16_t>((bytes[0] << 8) | bytes[1]));
}

// Skips count bytes; running out leaves the position at the end.
bool SkipBytes(const uint8_t*& position, const uint8_t* end, int32_t count) {
    if (count > end - position) {
        position = end;
        return false;
    }
    position += count;
    return true;
}

// The largest value that takes one more seven-bit group and still fits in 32 bits.
constexpr int32_t VARLEN_MOST_BEFORE_GROUP = 0x7FFFFF;

// Formatted as the texts always were, cut at 79 characters.
std::string TrackProblem(const char* format, int index, const MidiTrack* track,
                         const uint8_t* position) {
    char text[80];
    std::snprintf(text, sizeof text, format, index, static_cast<int>(position - track->Begin()));
    return text;
}

bool IsDataByte(int b) {
    return b >= 0 && b < MIDI_STATUS_BIT;
}

MidiReadResult Refused(std::string problem) {
    return MidiReadResult::Refused(std::move(problem));
}

// The four-letter id, then the data's length.
constexpr int CHUNK_LENGTH_AT = MIDI_CHUNK_ID_BYTES;
// Where the header chunk's format, track count and division lie.
constexpr int HEADER_FORMAT_AT = MIDI_CHUNK_HEAD_BYTES;
constexpr int HEADER_TRACK_COUNT_AT = HEADER_FORMAT_AT + 2;
constexpr int HEADER_DIVISION_AT = HEADER_FORMAT_AT + 4;

MidiReadResult ReadTrackChunk(MidiInput& input, MidiSong* song, int index) {
    uint8_t chunk[MIDI_CHUNK_HEAD_BYTES];
    // Chunks of other kinds may come between the tracks; a reader passes over them.
    for (;;) {
        if (!input.Read(chunk, sizeof chunk))
            return Refused(TEXT_TRACK_CHUNK);
        if (std::memcmp(chunk, MIDI_TRACK_CHUNK_ID, MIDI_CHUNK_ID_BYTES) == 0)
            break;
        if (!input.Skip(BigEndian32(chunk + CHUNK_LENGTH_AT)))
            return Refused(TEXT_TRACK_CHUNK);
    }
    const uint32_t length = BigEndian32(chunk + CHUNK_LENGTH_AT);
    // A length beyond the end of the file is a short read, whatever it says.
    if (length > input.Remaining() || length > uint32_t(std::numeric_limits<int32_t>::max()))
        return Refused(TEXT_TRACK_CHUNK);
    MidiTrack& track = song->tracks[index];
    try {
        track.data.assign(length, 0);
    } catch (const std::bad_alloc&) {
        return Refused(TEXT_MEMORY);
    }
    track.length = static_cast<int32_t>(length);
    if (length > 0 && !input.Read(track.data.data(), length))
        return Refused(TEXT_TRACK_CHUNK);
    track.position = track.Begin();
    const MidiReadResult check = CheckTrack(song, &track, index);
    if (!check) {
        // Cut at 255 characters, as it always was.
        char text[256];
        std::snprintf(text, sizeof text, "Error encountered in file: %s", check.Problem());
        return Refused(text);
    }
    return MidiReadResult::Read();
}

MidiReadResult ReadSong(MidiInput& input, MidiSong* song) {
    if (!input.IsOpen())
        return Refused(TEXT_CANNOT_OPEN);
    uint8_t header[MIDI_CHUNK_HEAD_BYTES + MIDI_HEADER_DATA_BYTES];
    if (!input.Read(header, sizeof header))
        return Refused(TEXT_FILE_HEADER);
    if (std::memcmp(header, MIDI_RIFF_ID, MIDI_CHUNK_ID_BYTES) == 0) {
        // The wrapper's rest lies behind the bytes just read: the bare file follows it.
        if (!input.Skip(MIDI_RIFF_WRAPPER_BYTES - sizeof header) ||
            !input.Read(header, sizeof header))
            return Refused(TEXT_FILE_HEADER);
    }
    // A longer header chunk is a later version's: its first six bytes mean what they always
    // did, and the rest is passed over.
    const uint32_t headerLength = BigEndian32(header + CHUNK_LENGTH_AT);
    if (std::memcmp(header, MIDI_HEADER_CHUNK_ID, MIDI_CHUNK_ID_BYTES) != 0 ||
        headerLength < MIDI_HEADER_DATA_BYTES || !input.Skip(headerLength - MIDI_HEADER_DATA_BYTES))
        return Refused(TEXT_HEADER_CHUNK);
    song->format = BigEndian16(header + HEADER_FORMAT_AT);
    song->trackCount = BigEndian16(header + HEADER_TRACK_COUNT_AT);
    song->division = BigEndian16(header + HEADER_DIVISION_AT);
    // Bit 15 set: SMPTE frames and ticks instead of ticks per quarter note.
    if (song->division < 0)
        return Refused(TEXT_SMPTE);
    // No ticks to a quarter note: no delta time would ever pass.
    if (song->division == 0)
        return Refused(TEXT_INCONSISTENT);
    song->tempo = MIDI_DEFAULT_TEMPO;
    if (song->format < MIDI_FORMAT_SINGLE_TRACK || song->format > MIDI_FORMAT_SEQUENTIAL ||
        (song->format == MIDI_FORMAT_SINGLE_TRACK && song->trackCount != 1))
        return Refused(TEXT_INCONSISTENT);
    if (song->format == MIDI_FORMAT_SEQUENTIAL)
        return Refused(TEXT_FORMAT);
    if (song->trackCount < 0)
        return Refused(TEXT_MEMORY);
    try {
        song->tracks.resize(static_cast<size_t>(song->trackCount));
    } catch (const std::bad_alloc&) {
        return Refused(TEXT_MEMORY);
    }
    for (int j = 0; j < song->trackCount; ++j) {
        const MidiReadResult track = ReadTrackChunk(input, song, j);
        if (!track)
            return track;
    }
    // Shorter than the finest timer period: it would end, and be read again, at every wake.
    if (MidiSongSeconds(*song) < 0.001)
        return Refused(TEXT_NO_TIME);
    return MidiReadResult::Read();
}

} // namespace

int ReadByte(const uint8_t*& position, const uint8_t* end) {
    if (position >= end)
        return -1;
    return *position++;
}

int32_t ReadVarLen(const uint8_t*& position, const uint8_t* end) {
    int32_t value = 0;
    int b;
    do {
        b = ReadByte(position, end);
        if (b < 0)
            return -1;
        // Checked before the shift: four full groups pass, a longer quantity only while small.
        if (value > VARLEN_MOST_BEFORE_GROUP)
            return -1;
        value = value * MIDI_VARLEN_BASE + (b & MIDI_VARLEN_BITS);
    } while (b & MIDI_VARLEN_MORE);
    return value;
}

void FreeTracks(MidiSong* song) {
    for (MidiTrack& track : song->tracks) {
        track.data.clear();
        track.data.shrink_to_fit();
        track.position = nullptr;
    }
    song->tracks.clear();
    song->tracks.shrink_to_fit();
}

MidiReadResult ReadMidiEvent(const uint8_t*& position, const uint8_t* end, uint8_t& runningStatus,
                             MidiEvent* event) {
    *event = MidiEvent();
    const int b = ReadByte(position, end);
    if (b < 0)
        return Refused("Track %i Offset %i: First byte problem.");
    if (b == MIDI_META) {
        event->kind = MidiEvent::META;
        const int type = ReadByte(position, end);
        if (type < 0)
            return Refused("Track %i Offset %i: Second byte problem on meta-event.");
        event->metaType = type;
        if (type == MIDI_META_END_OF_TRACK)
            return MidiReadResult::Read();
        // Every meta length is a variable-length quantity; the texts keep the two families.
        const bool textFamily = type <= MIDI_META_MARKER || type == MIDI_META_SEQUENCER_SPECIFIC;
        const int32_t n = ReadVarLen(position, end);
        if (n < 0)
            return Refused(textFamily ? "Track %i Offset %i: Variable-length problem on meta-event."
                                      : "Track %i Offset %i: Length problem on meta-event.");
        const uint8_t* const data = position;
        if (!SkipBytes(position, end, n))
            return Refused(textFamily ? "Track %i Offset %i: Variable-length data on meta-event."
                                      : "Track %i Offset %i: Data problem on meta-event.");
        if (type == MIDI_META_SET_TEMPO) {
            // A tempo of zero would make no time pass at all.
            if (n != MIDI_TEMPO_BYTES)
                return Refused("Track %i Offset %i: Tempo meta-event is not three bytes long.");
            event->tempo = (data[0] << 16) | (data[1] << 8) | data[2];
            if (event->tempo == 0)
                return Refused("Track %i Offset %i: Tempo of zero on meta-event.");
        }
        return MidiReadResult::Read();
    }
    if (b == MIDI_SYSEX || b == MIDI_SYSEX_ESCAPE) {
        event->kind = MidiEvent::SYSEX;
        const int32_t n = ReadVarLen(position, end);
        if (n < 0)
            return Refused("Track %i Offset %i: Variable-length problem on SysEx message.");
        if (!SkipBytes(position, end, n))
            return Refused("Track %i Offset %i Variable-Length data on SysEx message.");
        return MidiReadResult::Read();
    }
    if (b >= MIDI_SYSTEM)
        return Refused("Track %i Offset %i: Incorrect first byte.");
    int first = b;
    if (b >= MIDI_STATUS_BIT) {
        first = ReadByte(position, end);
        if (!IsDataByte(first))
            return Refused("Track %i Offset %i: Message first data byte problem.");
        runningStatus = static_cast<uint8_t>(b);
    } else if (runningStatus >= MIDI_STATUS_BIT && runningStatus < MIDI_SYSTEM) {
        // b is the first data byte under the running status.
    } else {
        // No status to run on: sent as it stands it would go out as a System Reset.
        return Refused("Track %i Offset %i: Data byte before any status.");
    }
    const int kind = runningStatus & MIDI_KIND_MASK;
    int second = 0;
    if (kind != MIDI_PROGRAM_CHANGE && kind != MIDI_CHANNEL_PRESSURE) {
        second = ReadByte(position, end);
        if (!IsDataByte(second))
            return Refused("Track %i Offset %i: Message second data byte problem.");
    }
    event->message = MidiShortMessage(runningStatus, uint32_t(first), uint32_t(second));
    return MidiReadResult::Read();
}

namespace {

const char* const TEXT_NO_END =
    "Track %i Offset %i: Track data ends without an end-of-track event.";

struct TempoChange {
    int64_t tick;
    int32_t tempo;
};

// Walks a track from its start to its end event, or is refused with the problem's format and
// the position where it was met. Gives the tick of the end and, when asked, the tempo changes.
MidiReadResult WalkTrack(const MidiTrack& track, const uint8_t*& position, int64_t* endTick,
                         std::vector<TempoChange>* changes) {
    position = track.Begin();
    const uint8_t* const end = track.End();
    int64_t ticks = 0;
    uint8_t status = MIDI_NO_STATUS;
    *endTick = 0;
    for (;;) {
        // Data that runs out where an event or its delta would begin lacks only its end.
        if (position == end)
            return Refused(TEXT_NO_END);
        const int32_t delta = ReadVarLen(position, end);
        if (delta < 0)
            return Refused("Track %i Offset %i: Delta-time problem.");
        ticks += delta;
        if (ticks > std::numeric_limits<int32_t>::max())
            return Refused("Track %i Offset %i: Total ticks can't fit in integer.");
        *endTick = ticks;
        if (position == end)
            return Refused(TEXT_NO_END);
        MidiEvent event;
        const MidiReadResult read = ReadMidiEvent(position, end, status, &event);
        if (!read)
            return read;
        if (event.IsEndOfTrack())
            return MidiReadResult::Read();
        if (changes != nullptr && event.tempo > 0)
            changes->push_back({ticks, event.tempo});
    }
}

} // namespace

MidiReadResult CheckTrack(MidiSong*, MidiTrack* track, int index) {
    const uint8_t* position = nullptr;
    int64_t endTick = 0;
    const MidiReadResult walk = WalkTrack(*track, position, &endTick, nullptr);
    track->totalTicks = static_cast<int32_t>(std::min<int64_t>(endTick, INT32_MAX));
    track->runningStatus = MIDI_NO_STATUS;
    return walk ? walk : Refused(TrackProblem(walk.Problem(), index, track, position));
}

double MidiSongSeconds(const MidiSong& song) {
    if (song.division <= 0)
        return 0.0;
    std::vector<TempoChange> changes;
    int64_t lastTick = 0;
    for (const MidiTrack& track : song.tracks) {
        const uint8_t* position = nullptr;
        int64_t endTick = 0;
        if (!WalkTrack(track, position, &endTick, &changes))
            return 0.0;
        lastTick = std::max(lastTick, endTick);
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double microseconds = 0.0;
    int64_t tick = 0;
    int32_t tempo = MIDI_DEFAULT_TEMPO;
    for (const TempoChange& change : changes) {
        if (change.tick >= lastTick)
            break;
        microseconds += double(change.tick - tick) * tempo;
        tick = change.tick;
        tempo = change.tempo;
    }
    microseconds += double(lastTick - tick) * tempo;
    return microseconds / song.division / 1e6;
}

MidiReadResult ReadMidiFile(const char* path, MidiSong* song) {
    FreeTracks(song);
    MidiReadResult read = MidiReadResult::Read();
    {
        MidiInput input(path);
        read = ReadSong(input, song);
    } // the file is closed here, before the tracks go
    if (!read)
        FreeTracks(song);
    return read;
}
