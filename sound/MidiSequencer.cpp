#include "sound/MidiSequencer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

int MusicLevelPercent(MusicLevel level) {
    switch (level) {
    case MUSIC_NORMAL:
        return MUSIC_NORMAL_PERCENT;
    case MUSIC_QUIET:
        return MUSIC_QUIET_PERCENT;
    case MUSIC_OFF:
        break;
    }
    return 0;
}

uint32_t ChannelVolumeAtLevel(uint32_t tuneVolume, MusicLevel level) {
    const uint32_t volume = std::min<uint32_t>(tuneVolume, MIDI_DATA_MAX);
    // Rounded to the nearest step.
    return (volume * static_cast<uint32_t>(MusicLevelPercent(level)) + 50u) / 100u;
}

namespace {
bool IsChannelVolume(uint32_t message) {
    return (MidiStatusOf(message) & MIDI_KIND_MASK) == MIDI_CONTROL_CHANGE &&
           MidiFirstDataOf(message) == MIDI_CONTROLLER_CHANNEL_VOLUME;
}
} // namespace

uint32_t MessageAtLevel(uint32_t message, MusicLevel level) {
    if (!IsChannelVolume(message))
        return message;
    return MidiShortMessage(MidiStatusOf(message), MIDI_CONTROLLER_CHANNEL_VOLUME,
                            ChannelVolumeAtLevel(MidiSecondDataOf(message), level));
}

void MidiEventPlayer::SetMusicLevel(MusicLevel level) {
    m_Level = level;
    // An ended or released song has no notes to make quieter; its next round starts at the
    // level anyway.
    const bool playing = std::any_of(m_Song.tracks.begin(), m_Song.tracks.end(),
                                     [](const MidiTrack& track) { return !track.ended; });
    if (playing)
        SendChannelVolumes();
}

void MidiEventPlayer::SendChannelVolumes() {
    if (m_Level == MUSIC_OFF)
        return;
    for (int channel = 0; channel < MIDI_CHANNEL_COUNT; ++channel)
        m_Sink.SendShortMessage(MidiShortMessage(
            static_cast<uint32_t>(MIDI_CONTROL_CHANGE + channel), MIDI_CONTROLLER_CHANNEL_VOLUME,
            ChannelVolumeAtLevel(m_TuneVolume[channel], m_Level)));
}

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
        track.runningStatus = MIDI_NO_STATUS;
    }
    m_Woken = false;
    for (uint8_t& volume : m_TuneVolume)
        volume = MIDI_DEFAULT_CHANNEL_VOLUME;
    SendChannelVolumes();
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
    if (!ReadMidiEvent(track.position, track.End(), track.runningStatus, &event) ||
        event.IsEndOfTrack()) {
        EndTrack(track);
    } else if (event.kind == MidiEvent::CHANNEL) {
        // Kept also while off, so that a level set later scales what the tune asked for.
        if (IsChannelVolume(event.message))
            m_TuneVolume[MidiStatusOf(event.message) & MIDI_CHANNEL_MASK] =
                static_cast<uint8_t>(MidiSecondDataOf(event.message));
        if (m_Level != MUSIC_OFF)
            m_Sink.SendShortMessage(MessageAtLevel(event.message, m_Level));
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
