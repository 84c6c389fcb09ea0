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

// Track texts are built here and stay valid until this thread's next check.
thread_local char t_TrackText[80];
thread_local char t_FileText[256];

const char* TrackProblem(const char* format, int index, const MidiTrack* track,
                         const uint8_t* position) {
    std::snprintf(t_TrackText, sizeof t_TrackText, format, index,
                  static_cast<int>(position - track->Begin()));
    return t_TrackText;
}

bool IsDataByte(int b) {
    return b >= 0 && b < 128;
}

const char* ReadTrackChunk(MidiInput& input, MidiSong* song, int index) {
    uint8_t chunk[8];
    // Chunks of other kinds may come between the tracks; a reader passes over them.
    for (;;) {
        if (!input.Read(chunk, sizeof chunk))
            return TEXT_TRACK_CHUNK;
        if (std::memcmp(chunk, "MTrk", 4) == 0)
            break;
        if (!input.Skip(BigEndian32(chunk + 4)))
            return TEXT_TRACK_CHUNK;
    }
    const uint32_t length = BigEndian32(chunk + 4);
    // A length beyond the end of the file is a short read, whatever it says.
    if (length > input.Remaining() || length > uint32_t(std::numeric_limits<int32_t>::max()))
        return TEXT_TRACK_CHUNK;
    MidiTrack& track = song->tracks[index];
    try {
        track.data.assign(length, 0);
    } catch (const std::bad_alloc&) {
        return TEXT_MEMORY;
    }
    track.length = static_cast<int32_t>(length);
    if (length > 0 && !input.Read(track.data.data(), length))
        return TEXT_TRACK_CHUNK;
    track.position = track.Begin();
    if (const char* problem = CheckTrack(song, &track, index)) {
        std::snprintf(t_FileText, sizeof t_FileText, "Error encountered in file: %s", problem);
        return t_FileText;
    }
    return nullptr;
}

const char* ReadSong(MidiInput& input, MidiSong* song) {
    if (!input.IsOpen())
        return TEXT_CANNOT_OPEN;
    uint8_t header[14];
    if (!input.Read(header, sizeof header))
        return TEXT_FILE_HEADER;
    if (std::memcmp(header, "RIFF", 4) == 0) {
        // "RIFF", size, form type, data chunk id and size: the bare file follows.
        if (!input.Skip(6) || !input.Read(header, sizeof header))
            return TEXT_FILE_HEADER;
    }
    // A longer header chunk is a later version's: its first six bytes mean what they always
    // did, and the rest is passed over.
    const uint32_t headerLength = BigEndian32(header + 4);
    if (std::memcmp(header, "MThd", 4) != 0 || headerLength < 6 || !input.Skip(headerLength - 6))
        return TEXT_HEADER_CHUNK;
    song->format = BigEndian16(header + 8);
    song->trackCount = BigEndian16(header + 10);
    song->division = BigEndian16(header + 12);
    if (song->division < 0)
        return TEXT_SMPTE;
    // No ticks to a quarter note: no delta time would ever pass.
    if (song->division == 0)
        return TEXT_INCONSISTENT;
    song->tempo = MIDI_DEFAULT_TEMPO;
    if (song->format < 0 || song->format > 2 || (song->format == 0 && song->trackCount != 1))
        return TEXT_INCONSISTENT;
    if (song->format == 2)
        return TEXT_FORMAT;
    if (song->trackCount < 0)
        return TEXT_MEMORY;
    try {
        song->tracks.resize(static_cast<size_t>(song->trackCount));
    } catch (const std::bad_alloc&) {
        return TEXT_MEMORY;
    }
    for (int j = 0; j < song->trackCount; ++j) {
        if (const char* problem = ReadTrackChunk(input, song, j))
            return problem;
    }
    // Shorter than the finest timer period: it would end, and be read again, at every wake.
    if (MidiSongSeconds(*song) < 0.001)
        return TEXT_NO_TIME;
    return nullptr;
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
        if (value > 0x7FFFFF)
            return -1;
        value = value * 128 + (b & 127);
    } while (b >= 128);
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

const char* ReadMidiEvent(const uint8_t*& position, const uint8_t* end, uint8_t& runningStatus,
                          MidiEvent* event) {
    *event = MidiEvent();
    const int b = ReadByte(position, end);
    if (b < 0)
        return "Track %i Offset %i: First byte problem.";
    if (b == 255) {
        event->kind = MidiEvent::META;
        const int type = ReadByte(position, end);
        if (type < 0)
            return "Track %i Offset %i: Second byte problem on meta-event.";
        event->metaType = type;
        if (type == 47)
            return nullptr;
        // Every meta length is a variable-length quantity; the texts keep the two families.
        const bool textFamily = type < 7 || type == 127;
        const int32_t n = ReadVarLen(position, end);
        if (n < 0)
            return textFamily ? "Track %i Offset %i: Variable-length problem on meta-event."
                              : "Track %i Offset %i: Length problem on meta-event.";
        const uint8_t* const data = position;
        if (!SkipBytes(position, end, n))
            return textFamily ? "Track %i Offset %i: Variable-length data on meta-event."
                              : "Track %i Offset %i: Data problem on meta-event.";
        if (type == 81) {
            // Set tempo is three bytes, and a tempo of zero would make no time pass at all.
            if (n != 3)
                return "Track %i Offset %i: Tempo meta-event is not three bytes long.";
            event->tempo = (data[0] << 16) | (data[1] << 8) | data[2];
            if (event->tempo == 0)
                return "Track %i Offset %i: Tempo of zero on meta-event.";
        }
        return nullptr;
    }
    if (b == 240 || b == 247) {
        event->kind = MidiEvent::SYSEX;
        const int32_t n = ReadVarLen(position, end);
        if (n < 0)
            return "Track %i Offset %i: Variable-length problem on SysEx message.";
        if (!SkipBytes(position, end, n))
            return "Track %i Offset %i Variable-Length data on SysEx message.";
        return nullptr;
    }
    if (b >= 240)
        return "Track %i Offset %i: Incorrect first byte.";
    int first = b;
    if (b >= 128) {
        first = ReadByte(position, end);
        if (!IsDataByte(first))
            return "Track %i Offset %i: Message first data byte problem.";
        runningStatus = static_cast<uint8_t>(b);
    } else if (runningStatus >= 128 && runningStatus < 240) {
        // b is the first data byte under the running status.
    } else {
        // No status to run on: sent as it stands it would go out as a System Reset.
        return "Track %i Offset %i: Data byte before any status.";
    }
    const int kind = runningStatus & 240;
    int second = 0;
    if (kind != 192 && kind != 208) {
        second = ReadByte(position, end);
        if (!IsDataByte(second))
            return "Track %i Offset %i: Message second data byte problem.";
    }
    event->message = uint32_t(runningStatus) + 256u * uint32_t(first) + 65536u * uint32_t(second);
    return nullptr;
}

namespace {

const char* const TEXT_NO_END =
    "Track %i Offset %i: Track data ends without an end-of-track event.";

struct TempoChange {
    int64_t tick;
    int32_t tempo;
};

// Walks a track from its start to its end event: nullptr, or the problem's format with the
// position where it was met. Gives the tick of the end and, when asked, the tempo changes.
const char* WalkTrack(const MidiTrack& track, const uint8_t*& position, int64_t* endTick,
                      std::vector<TempoChange>* changes) {
    position = track.Begin();
    const uint8_t* const end = track.End();
    int64_t ticks = 0;
    uint8_t status = 255;
    *endTick = 0;
    for (;;) {
        // Data that runs out where an event or its delta would begin lacks only its end.
        if (position == end)
            return TEXT_NO_END;
        const int32_t delta = ReadVarLen(position, end);
        if (delta < 0)
            return "Track %i Offset %i: Delta-time problem.";
        ticks += delta;
        if (ticks > std::numeric_limits<int32_t>::max())
            return "Track %i Offset %i: Total ticks can't fit in integer.";
        *endTick = ticks;
        if (position == end)
            return TEXT_NO_END;
        MidiEvent event;
        if (const char* problem = ReadMidiEvent(position, end, status, &event))
            return problem;
        if (event.IsEndOfTrack())
            return nullptr;
        if (changes != nullptr && event.tempo > 0)
            changes->push_back({ticks, event.tempo});
    }
}

} // namespace

const char* CheckTrack(MidiSong*, MidiTrack* track, int index) {
    const uint8_t* position = nullptr;
    int64_t endTick = 0;
    const char* problem = WalkTrack(*track, position, &endTick, nullptr);
    track->totalTicks = static_cast<int32_t>(std::min<int64_t>(endTick, INT32_MAX));
    track->runningStatus = 255;
    return problem ? TrackProblem(problem, index, track, position) : nullptr;
}

double MidiSongSeconds(const MidiSong& song) {
    if (song.division <= 0)
        return 0.0;
    std::vector<TempoChange> changes;
    int64_t lastTick = 0;
    for (const MidiTrack& track : song.tracks) {
        const uint8_t* position = nullptr;
        int64_t endTick = 0;
        if (WalkTrack(track, position, &endTick, &changes) != nullptr)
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

const char* ReadMidiFile(const char* path, MidiSong* song) {
    FreeTracks(song);
    const char* problem;
    {
        MidiInput input(path);
        problem = ReadSong(input, song);
    } // the file is closed here, before the tracks go
    if (problem)
        FreeTracks(song);
    return problem;
}
