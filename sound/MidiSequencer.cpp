#include "sound/MidiSequencer.h"

#include <algorithm>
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
    m_TimerPeriod = timerPeriod;
    m_Begun = false;
    m_Woken = false;
    m_Clock = 0;
    Rewind();
}

void MidiEventPlayer::Loop(MidiSong&& song) {
    FreeTracks(&m_Song);
    m_Song = std::move(song);
    Repeat();
}

void MidiEventPlayer::Repeat() {
    // The round began when the one before was due to end, before the wake that found it
    // ended: what the clock ran past that end counts into the new round.
    m_Clock = std::max<int64_t>(0, m_Clock - m_EndClock);
    Rewind();
}

void MidiEventPlayer::Rewind() {
    m_Song.tempo = MIDI_DEFAULT_TEMPO;
    m_TempoTick = 0;
    m_TempoClock = 0;
    m_EndClock = 0;
    for (MidiTrack& track : m_Song.tracks) {
        track.position = track.Begin();
        track.ended = 0;
        track.dueTick = 0;
        track.runningStatus = MIDI_NO_STATUS;
        track.waiting = ReadNextDelta(track) ? 1 : 0;
    }
    for (uint8_t& volume : m_TuneVolume)
        volume = MIDI_DEFAULT_CHANNEL_VOLUME;
    SendChannelVolumes();
}

bool MidiEventPlayer::ReadNextDelta(MidiTrack& track) {
    const int32_t delta = ReadVarLen(track.position, track.End());
    if (delta < 0) {
        // Checked tracks end with their end-of-track event before the data does.
        EndTrack(track);
        return false;
    }
    track.dueTick += delta;
    return true;
}

int MidiEventPlayer::NextTrack() const {
    int next = -1;
    for (int j = 0; j < static_cast<int>(m_Song.tracks.size()); ++j) {
        const MidiTrack& track = m_Song.tracks[static_cast<size_t>(j)];
        if (!track.ended &&
            (next < 0 || track.dueTick < m_Song.tracks[static_cast<size_t>(next)].dueTick))
            next = j;
    }
    return next;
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

uint32_t MidiEventPlayer::NextWakeDelay() const {
    const int next = NextTrack();
    if (next < 0)
        return 0;
    const int64_t due = TickTime(m_Song.tracks[static_cast<size_t>(next)].dueTick) - m_Clock;
    const int64_t unit = ClockUnitsPerMillisecond();
    // Rounded up: a wake never comes before its event.
    const int64_t delay =
        unit > 0 ? (std::max<int64_t>(due, 0) + unit - 1) / unit : int64_t{MIDI_LONGEST_WAKE};
    if (delay >= MIDI_LONGEST_WAKE)
        return MIDI_LONGEST_WAKE;
    return delay < m_TimerPeriod ? m_TimerPeriod : static_cast<uint32_t>(delay);
}

int MidiEventPlayer::Step(uint32_t milliseconds) {
    if (m_Begun)
        m_Clock += static_cast<int64_t>(milliseconds) * ClockUnitsPerMillisecond();
    m_Begun = true;
    // Event by event in the song's order across the tracks: a tempo event retimes exactly
    // the events after it, and two tracks' events within one wake go out in their order.
    for (int j = NextTrack(); j >= 0; j = NextTrack()) {
        MidiTrack& track = m_Song.tracks[static_cast<size_t>(j)];
        const int64_t when = TickTime(track.dueTick);
        if (when > m_Clock)
            break;
        const int32_t tempo = m_Song.tempo;
        if (ProcessEvent(j)) {
            m_EndClock = std::max(m_EndClock, when);
            continue;
        }
        if (m_Song.tempo != tempo) {
            // The new tempo counts from the tick of its event; the clock there is exact.
            m_TempoClock = when;
            m_TempoTick = track.dueTick;
        }
        ReadNextDelta(track);
    }
    const int live =
        static_cast<int>(std::count_if(m_Song.tracks.begin(), m_Song.tracks.end(),
                                       [](const MidiTrack& track) { return !track.ended; }));
    if (live == 0 && !m_Song.tracks.empty())
        m_Sink.SongEnded();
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
