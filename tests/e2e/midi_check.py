#!/usr/bin/env python3
"""Checks what the album sent to the recording MIDI output against the tune file.

The record (midi-record.txt, written by the test's winmm.dll) has one line a call:
"<microseconds since 1970> <process id> <what> [<hex value>]". A session is what one process
sent from an "open" to its "close". The tune is read here on its own, without the album's
reader: its channel messages with their due times from the tempo map, and its length (the
last end of track).

The music level (normal, the default, or quiet) is the album's share of the tune's loudness,
sent as channel volumes: every round of the tune begins with a channel volume on each of the
16 channels, the tune's default volume at the level, and every channel volume the tune sends
goes out at the level; the notes keep their velocities.

    midi_check.py play RECORD TUNE SESSION MIN_MS [LEVEL]   the session plays the tune from
        its start, message by message in the file's order, each within TOLERANCE_MS of its
        due time, looping at the tune's end, for at least MIN_MS, at the level; exit 3 when
        only the timing misses
    midi_check.py covered RECORD TUNE SESSION MIN_MS [LEVEL]   exit 0 once the session has
        played MIN_MS of the tune, or sent what the tune does not have (for waiting)
    midi_check.py mute RECORD   the album never opened the device: no open, no message
    midi_check.py timing RECORD TUNE SESSION   prints how far the session's messages strayed
        from their due times: the median, the 99th percentile and the largest (a benchmark's
        figures; it fails only when the messages are not the tune's)
    midi_check.py stop RECORD SESSION T_US   the session stops all notes (a reset) within
        STOP_MS of the time T_US and sends nothing after it
    midi_check.py closed RECORD SESSIONS   there are exactly SESSIONS sessions, each ended by
        its close, nothing was sent after the last close and nothing to a closed handle
"""
import sys

TOLERANCE_MS = 5.0
# How far a message may stray and still count as that message of the tune, sent late or
# early: beyond TOLERANCE_MS it is a timing miss (exit 3), beyond this a wrong message.
MATCH_MS = 50.0
STOP_MS = 100.0
OPENING = [0xC0 + channel for channel in range(16)]  # program 0 on every channel
# The tune's loudness at each level, in percent; the channel volume a device starts with.
LEVEL_PERCENT = {"normal": 70, "quiet": 35}
DEFAULT_VOLUME = 100


MATCHING = False  # a failure now is the tune's, not a record still being written


def fail(text):
    print("FAIL: " + text)
    sys.exit(2 if MATCHING else 1)


# --- the tune ------------------------------------------------------------------------------


def var_len(data, at):
    value = 0
    while True:
        b = data[at]
        at += 1
        value = (value << 7) | (b & 0x7F)
        if b < 0x80:
            return value, at


def read_tune(path):
    """([(due ms, message, track)], length ms)"""
    data = open(path, "rb").read()
    at = 0
    if data[:4] == b"RIFF":
        at = 20
    if data[at:at + 4] != b"MThd":
        fail(path + " is not a MIDI file")
    header_length = int.from_bytes(data[at + 4:at + 8], "big")
    track_count = int.from_bytes(data[at + 10:at + 12], "big")
    division = int.from_bytes(data[at + 12:at + 14], "big")
    at += 8 + header_length
    tracks = []
    while len(tracks) < track_count:
        kind, length = data[at:at + 4], int.from_bytes(data[at + 4:at + 8], "big")
        if kind == b"MTrk":
            tracks.append(data[at + 8:at + 8 + length])
        at += 8 + length

    events, tempos, ends = [], [], []
    for index, track in enumerate(tracks):
        at, tick, status, order = 0, 0, 0, 0
        while True:
            delta, at = var_len(track, at)
            tick += delta
            b = track[at]
            if b == 0xFF:
                kind = track[at + 1]
                length, at = var_len(track, at + 2)
                if kind == 0x2F:
                    ends.append(tick)
                    break
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(track[at:at + 3], "big")))
                at += length
            elif b in (0xF0, 0xF7):
                length, at = var_len(track, at + 1)
                at += length
            else:
                if b >= 0x80:
                    status, at = b, at + 1
                first = track[at]
                at += 1
                second = 0
                if status & 0xF0 not in (0xC0, 0xD0):
                    second, at = track[at], at + 1
                events.append((tick, index, order, status | first << 8 | second << 16))
                order += 1

    tempos.sort(key=lambda t: t[0])

    def milliseconds(tick):
        ms, last, tempo = 0.0, 0, 500000
        for at_tick, new_tempo in tempos:
            if at_tick >= tick:
                break
            ms += (at_tick - last) * tempo / division / 1000.0
            last, tempo = at_tick, new_tempo
        return ms + (tick - last) * tempo / division / 1000.0

    events.sort(key=lambda e: (e[0], e[1], e[2]))
    return [(milliseconds(t), m, i) for t, i, _, m in events], milliseconds(max(ends))


# --- the record ----------------------------------------------------------------------------


def read_record(path):
    lines = []
    for line in open(path):
        if not line.endswith("\n"):
            break  # being written this moment
        words = line.split()
        if len(words) >= 3:
            value = int(words[3], 16) if len(words) > 3 else None
            lines.append((int(words[0]), words[1], words[2], value))
    return lines


def sessions(record):
    """Each session as its lines, from its open to its close (or the record's end)."""
    found, current = [], None
    for line in record:
        if line[2] == "open":
            current = [line]
            found.append(current)
        elif current is not None and line[1] == current[0][1]:
            current.append(line)
            if line[2] == "close":
                current = None
    return found


def session(record, index):
    all_sessions = sessions(record)
    if index >= len(all_sessions):
        fail("no session %d in the record (%d sessions)" % (index, len(all_sessions)))
    return all_sessions[index]


def is_volume(message):
    return message & 0xF0 == 0xB0 and (message >> 8) & 0xFF == 7


def volume_at(value, level):
    return (min(value, 127) * LEVEL_PERCENT[level] + 50) // 100


def at_level(message, level):
    """The message as the album sends it at the level: a channel volume scaled."""
    if not is_volume(message):
        return message
    return message & 0xFFFF | volume_at(message >> 16, level) << 16


def song_messages(lines, level="normal"):
    """The messages after the opening (a reset, program 0 on every channel): (microseconds,
    message). A reset between them (the album's all notes off where the tune starts again)
    sends nothing of the tune. Every round begins with the channel volumes at the level,
    which are checked and left out."""
    if len(lines) < 2 + len(OPENING) or lines[1][2] != "reset":
        fail("the session does not begin with open and reset")
    opening = [line[3] for line in lines[2:2 + len(OPENING)]]
    if opening != OPENING:
        fail("the opening sent %s, not a program change to 0 on every channel" %
             " ".join("%x" % (m or 0) for m in opening))
    wanted = [0xB0 + channel | 7 << 8 | volume_at(DEFAULT_VOLUME, level) << 16
              for channel in range(16)]
    song, volumes, round_start = [], [], True
    for line in lines[2 + len(OPENING):]:
        if line[2] == "reset":
            round_start, volumes = True, []
        elif line[2] == "short" and round_start:
            volumes.append(line[3])
            if volumes != wanted[:len(volumes)]:
                # Whole lines only: more of the record will not mend it.
                global MATCHING
                MATCHING = True
                fail("a round of the tune began with %s, not the channel volume %d (the %s "
                     "level) on each channel in order" %
                     (" ".join("%06x" % m for m in volumes), volume_at(DEFAULT_VOLUME, level),
                      level))
            round_start = len(volumes) < len(wanted)
        elif line[2] == "short":
            song.append((line[0], line[3]))
    return song


def match(song, tune, length_ms, level="normal"):
    """Matches the sent messages, in their order, against the tune looped at the level.
    Returns the played span in ms, the deviations and the loops begun."""
    if not song:
        fail("the session sent no message of the tune")
    global MATCHING
    MATCHING = True
    events = [(due, at_level(message, level), track) for due, message, track in tune[0]]
    first_due = events[0][0]
    anchor = song[0][0] / 1000.0 - first_due  # the tune's start, in ms, until better placed
    expected = []  # (due ms from the anchor, message), looped as far as the session goes
    span = (song[-1][0] / 1000.0) - anchor
    loop = 0
    while loop * length_ms <= span + MATCH_MS:
        expected.extend((loop * length_ms + due, message) for due, message, _ in events)
        loop += 1
    taken = [False] * len(expected)
    deviations, start = [], 0
    for sent_us, message in song:
        sent = sent_us / 1000.0 - anchor
        while start < len(expected) and taken[start]:
            start += 1
        # Every message due well before this one must have come already.
        if start < len(expected) and expected[start][0] < sent - MATCH_MS:
            due, missing = expected[start]
            fail("message %06x due at %.1f ms never came (at %.1f ms %06x came)" %
                 (missing, due, sent, message))
        hit = None
        for j in range(start, len(expected)):
            due, wanted = expected[j]
            if due > sent + MATCH_MS:
                break
            if not taken[j] and wanted == message:
                hit = j
                break
        if hit is None:
            fail("at %.1f ms the album sent %06x, which the tune has not due within %.0f ms" %
                 (sent, message, MATCH_MS))
        taken[hit] = True
        deviations.append(sent - expected[hit][0])
    # The tune's start as the messages place it best: the median message on time.
    middle = sorted(deviations)[len(deviations) // 2]
    deviations = [d - middle for d in deviations]
    return span, deviations, sum(1 for j, t in enumerate(taken) if t and expected[j][0] >= length_ms)


def play(record_path, tune_path, index, min_ms, quiet=False, level="normal"):
    tune = read_tune(tune_path)
    events, length_ms = tune
    song = song_messages(session(read_record(record_path), index), level)
    span, deviations, second_loop = match(song, tune, length_ms, level)
    if span < min_ms:
        if quiet:
            sys.exit(1)
        fail("the session played %.0f ms of the tune, expected at least %.0f" % (span, min_ms))
    if quiet:
        sys.exit(0)
    worst = max(abs(d) for d in deviations)
    ordered = sorted(abs(d) for d in deviations)
    print("   session %d: %d messages in the file's order over %.1f s, the tune (%d messages, "
          "%.1f s) %s; each within %.1f ms of its due time (median %.2f ms, limit %.0f ms)" %
          (index, len(song), span / 1000.0, len(events), length_ms / 1000.0,
           "once whole and %d messages into its next loop" % second_loop if second_loop else
           "from its start", worst, ordered[len(ordered) // 2], TOLERANCE_MS))
    tune_volumes = [m for _, m, _ in events if is_volume(m)]
    if tune_volumes:
        print("   at the %s level every round began with channel volume %d on each channel, "
              "and the tune's own channel volumes %s went out as %s; the notes kept their "
              "velocities" % (level, volume_at(DEFAULT_VOLUME, level),
                              "/".join(str(m >> 16) for m in tune_volumes),
                              "/".join(str(volume_at(m >> 16, level)) for m in tune_volumes)))
    if worst > TOLERANCE_MS:
        late = sum(1 for d in deviations if abs(d) > TOLERANCE_MS)
        print("FAIL: %d of the messages came more than %.0f ms off their due time" %
              (late, TOLERANCE_MS))
        sys.exit(3)


def timing(record_path, tune_path, index):
    tune = read_tune(tune_path)
    song = song_messages(session(read_record(record_path), index))
    span, deviations, _ = match(song, tune, tune[1])
    ordered = sorted(abs(d) for d in deviations)

    def percentile(share):
        return ordered[min(len(ordered) - 1, int(share * len(ordered)))]

    print("%d messages over %.1f s off their due time by: p50 %.2f ms, p99 %.2f ms, max %.2f ms" %
          (len(song), span / 1000.0, percentile(0.50), percentile(0.99), ordered[-1]))


def stop(record_path, index, lost_us):
    lines = session(read_record(record_path), index)
    resets = [line for line in lines[2:] if line[2] == "reset" and line[0] >= lost_us]
    if not resets:
        fail("no reset after the album lost the front")
    reset = resets[0]
    delay_ms = (reset[0] - lost_us) / 1000.0
    # The notes that sounded when the reset came.
    sounding = set()
    for line in lines:
        if line[0] >= reset[0]:
            break
        if line[2] == "reset":
            sounding.clear()
        elif line[2] == "short":
            kind, key, velocity = line[3] & 0xF0, (line[3] >> 8) & 0x7F, line[3] >> 16
            channel = line[3] & 0x0F
            if kind == 0x90 and velocity > 0:
                sounding.add((channel, key))
            elif kind in (0x80, 0x90):
                sounding.discard((channel, key))
    after = [line for line in lines if line[0] > reset[0] and line[2] == "short"]
    if after:
        fail("%d messages after the reset that stopped the music" % len(after))
    if lines[-1][2] != "close":
        fail("the device was not closed when the album lost the front")
    if delay_ms > STOP_MS:
        fail("the music stopped %.1f ms after the album lost the front (limit %.0f ms)" %
             (delay_ms, STOP_MS))
    print("   session %d: all notes off %.1f ms after the album lost the front (limit %.0f ms), "
          "%d notes were sounding; the device closed %.1f ms after that; nothing sent since" %
          (index, delay_ms, STOP_MS, len(sounding), (lines[-1][0] - reset[0]) / 1000.0))


def closed(record_path, count):
    record = read_record(record_path)
    found = sessions(record)
    if len(found) != count:
        fail("%d sessions, expected %d" % (len(found), count))
    for i, lines in enumerate(found):
        if lines[-1][2] != "close":
            fail("session %d was never closed" % i)
    stray = [line for line in record if line[2].endswith("-closed")]
    if stray:
        fail("%d calls on a closed device, the first %s" % (len(stray), stray[0][2]))
    last_close = found[-1][-1][0]
    after = [line for line in record if line[0] > last_close and line[2] not in ("attach",)]
    if after:
        fail("%d calls after the album closed the device, the first %s" % (len(after), after[0][2]))
    print("   %d sessions, each ended by a reset and its close; nothing sent after the last "
          "close and nothing to a closed device" % count)


def mute(record_path):
    record = read_record(record_path)
    if not any(line[2] == "attach" for line in record):
        fail("the album did not load the recording winmm.dll")
    calls = [line for line in record if line[2] not in ("attach",)]
    notes = [line for line in calls if line[2] == "short" and line[3] & 0xF0 == 0x90 and
             line[3] >> 16 > 0]
    if notes:
        fail("%d notes were sent, the first %06x" % (len(notes), notes[0][3]))
    if calls:
        fail("%d calls on the MIDI output, the first %s" % (len(calls), calls[0][2]))
    print("   the album loaded the recording MIDI output and never opened it: not a note sent")


def main():
    command, args = sys.argv[1], sys.argv[2:]
    level = args[4] if command in ("play", "covered") and len(args) > 4 else "normal"
    if level not in LEVEL_PERCENT:
        fail("unknown music level " + level)
    if command == "play":
        play(args[0], args[1], int(args[2]), float(args[3]), level=level)
    elif command == "covered":
        # 0 also when the messages already fail to match: there is nothing more to wait for.
        try:
            play(args[0], args[1], int(args[2]), float(args[3]), quiet=True, level=level)
        except SystemExit as end:
            sys.exit(0 if end.code == 2 else end.code)
    elif command == "stop":
        stop(args[0], int(args[1]), int(args[2]))
    elif command == "closed":
        closed(args[0], int(args[1]))
    elif command == "mute":
        mute(args[0])
    elif command == "timing":
        timing(args[0], args[1], int(args[2]))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main()
