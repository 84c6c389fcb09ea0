#include "sound/MidiSequencer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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
        track.runningStatus = 255;
    }
    m_Woken = false;
}

void MidiEventPlayer::Loop(MidiSong&& song) {
    const bool woken = m_Woken;
    const uint32_t lastWake = m_LastWake;
    Start(std::move(song), m_TimerPeriod);
    m_Woken = woken;
    m_LastWake = lastWake;
    // Each track's first delta is read now, so that the time until the next wake counts
    // against it as it does against every later delta; and the round began when the one
    // before was due to end, before the wake that found it ended.
    const long double early = TicksIn(m_EndLate);
    for (MidiTrack& track : m_Song.tracks) {
        const int32_t delta = ReadVarLen(track.position, track.End());
        if (delta < 0) {
            EndTrack(track);
            continue;
        }
        track.remaining = static_cast<float>(delta - early);
        track.waiting = 1;
    }
}

long double MidiEventPlayer::TicksPerPeriod() const {
    return TicksIn(m_TimerPeriod);
}

long double MidiEventPlayer::TicksIn(long double milliseconds) const {
    return static_cast<long double>(m_TempoScale) * 1000.0L * milliseconds * m_Song.division /
           m_Song.tempo;
}

int MidiEventPlayer::OnTimer() {
    return Step(m_TimerPeriod);
}

uint32_t MidiEventPlayer::Wake(uint32_t now) {
    // Unsigned, so a clock that wraps still gives the time passed.
    const uint32_t passed = m_Woken ? now - m_LastWake : 0;
    m_LastWake = now;
    m_Woken = true;
    Step(passed); // a song that ends here may be started again by the sink
    return NextWakeDelay();
}

long double MidiEventPlayer::MillisecondsToNextEvent() const {
    long double soonest = -1.0L;
    const long double ticksPerMillisecond = TicksIn(1.0L);
    for (const MidiTrack& track : m_Song.tracks) {
        if (track.ended)
            continue;
        // A track that has not read its first delta plays it at the next wake.
        long double due = 0.0L;
        if (track.waiting && track.remaining > DUE_TOLERANCE)
            due = ticksPerMillisecond > 0.0L ? track.remaining / ticksPerMillisecond : 1e9L;
        if (soonest < 0.0L || due < soonest)
            soonest = due;
    }
    return soonest;
}

uint32_t MidiEventPlayer::NextWakeDelay() const {
    const long double due = MillisecondsToNextEvent();
    if (due < 0.0L)
        return 0;
    if (due >= MIDI_LONGEST_WAKE)
        return MIDI_LONGEST_WAKE;
    const uint32_t delay = static_cast<uint32_t>(std::ceil(due));
    return delay < m_TimerPeriod ? m_TimerPeriod : delay;
}

int MidiEventPlayer::Step(long double milliseconds) {
    // The time since the last step passed at the tempo in force then, for every track: a tempo
    // event played in this step counts from now on.
    const long double passed = TicksIn(milliseconds);
    int live = 0;
    long double endLate = -1.0L;
    for (int j = 0; j < static_cast<int>(m_Song.tracks.size()); ++j) {
        MidiTrack& track = m_Song.tracks[j];
        if (track.ended)
            continue;
        ++live;
        if (track.waiting) {
            track.remaining = static_cast<float>(track.remaining - passed);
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
        while (!(track.remaining > DUE_TOLERANCE)) {
            if (ProcessEvent(j)) {
                // How long ago its end was due: the song ended at the latest of these.
                const long double late =
                    std::max(0.0L, -static_cast<long double>(track.remaining)) / TicksIn(1.0L);
                endLate = endLate < 0.0L ? late : std::min(endLate, late);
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
    if (live == 0) {
        m_EndLate = std::max(endLate, 0.0L);
        m_Sink.SongEnded();
    }
    return live;
}

int MidiEventPlayer::ProcessEvent(int j) {
    MidiTrack& track = m_Song.tracks[j];
    MidiEvent event;
    // The reader's own walk: a checked track plays exactly as it was checked, and anything
    // the check would refuse ends the track instead of going out.
    if (ReadMidiEvent(track.position, track.End(), track.runningStatus, &event) != nullptr ||
        event.IsEndOfTrack()) {
        EndTrack(track);
    } else if (event.kind == MidiEvent::CHANNEL) {
        m_Sink.SendShortMessage(event.message);
    } else if (event.tempo > 0) {
        m_Song.tempo = event.tempo;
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
