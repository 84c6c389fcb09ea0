#include "sound/MidiSequencer.h"

#include <cstring>
#include <utility>

namespace {

// Skips count bytes, stopping at the end of the data.
void Skip(const uint8_t*& position, const uint8_t* end, int32_t count) {
    position = count > end - position ? end : position + count;
}

} // namespace

void MidiEventPlayer::Start(MidiSong&& song, uint32_t timerPeriod) {
    FreeTracks(&m_Song);
    m_Song = std::move(song);
    m_TempoScale = 1.0f;
    m_TimerPeriod = timerPeriod;
    m_Song.tempo = MIDI_DEFAULT_TEMPO;
    for (MidiTrack& track : m_Song.tracks) {
        track.position = track.Begin();
        track.waiting = 0;
        track.ended = 0;
        track.remaining = 0.0f;
    }
}

long double MidiEventPlayer::TicksPerPeriod() const {
    return static_cast<long double>(m_TempoScale) * 1000.0L * m_TimerPeriod * m_Song.division /
           m_Song.tempo;
}

int MidiEventPlayer::OnTimer() {
    int live = 0;
    for (int j = 0; j < static_cast<int>(m_Song.tracks.size()); ++j) {
        MidiTrack& track = m_Song.tracks[j];
        if (track.ended)
            continue;
        ++live;
        if (track.waiting) {
            track.remaining = static_cast<float>(track.remaining - TicksPerPeriod());
        } else {
            const int32_t delta = ReadVarLen(track.position, track.End());
            if (delta < 0) {
                // Checked tracks end with their end-of-track event before the data does.
                EndTrack(track);
                --live;
                continue;
            }
            track.remaining = static_cast<float>(delta);
            track.waiting = 1;
        }
        // The negative rest is carried into the next delta, so no fraction of a tick is lost.
        while (!(track.remaining > 0.0f)) {
            if (ProcessEvent(j)) {
                --live;
                break;
            }
            const int32_t delta = ReadVarLen(track.position, track.End());
            if (delta < 0) {
                EndTrack(track);
                --live;
                break;
            }
            track.remaining += static_cast<float>(delta);
        }
    }
    if (live == 0)
        m_Sink.SongEnded();
    return live;
}

int MidiEventPlayer::ProcessEvent(int j) {
    MidiTrack& track = m_Song.tracks[j];
    const uint8_t* const end = track.End();
    int b = ReadByte(track.position, end);
    if (b < 0) {
        EndTrack(track);
    } else if (b == 255) {
        const int type = ReadByte(track.position, end);
        const int32_t n = ReadVarLen(track.position, end);
        if (type == 47 || type < 0 || n < 0) {
            EndTrack(track);
        } else if (type == 81) {
            int32_t tempo = 0;
            for (int i = 0; i < 3; ++i)
                tempo = tempo * 256 + ReadByte(track.position, end);
            // A tempo of zero (or one cut off by the end) would make a period last forever.
            if (tempo > 0)
                m_Song.tempo = tempo;
        } else {
            Skip(track.position, end, n);
        }
    } else if (b >= 240) {
        const int32_t n = ReadVarLen(track.position, end);
        if (n < 0)
            EndTrack(track);
        else
            Skip(track.position, end, n);
    } else {
        if (b >= 128) {
            track.runningStatus = static_cast<uint8_t>(b);
            b = ReadByte(track.position, end);
        }
        const int kind = track.runningStatus & 240;
        const int second = kind == 192 || kind == 208 ? 0 : ReadByte(track.position, end);
        if (b < 0 || second < 0)
            EndTrack(track);
        else
            m_Sink.SendShortMessage(uint32_t(track.runningStatus) + 256u * uint32_t(b) +
                                    65536u * uint32_t(second));
    }
    return track.ended;
}

int ChooseOutputDevice(const std::vector<const char*>& deviceNames) {
    for (size_t i = 0; i < deviceNames.size(); ++i) {
        if (deviceNames[i] && !std::strstr(deviceNames[i], "401"))
            return static_cast<int>(i);
    }
    return -1;
}
