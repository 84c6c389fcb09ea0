# Resident memory of a process under Wine by part, from /proc/PID/smaps:
#   resident_parts.py PID
# The program image is the whole address range its PE header names (Wine maps a section from
# the file or, for some layouts, reads it into memory of no file, so the file's own mappings
# may show only a part of it); then the sound stack (the multimedia library, its drivers and
# the sound server's client libraries with the codecs behind them, which the first question
# for a music device loads whether or not one answers); Wine's other libraries, the other
# libraries, the window surface Wine shares with the X server, other mapped files, and the
# memory of no file left: heaps and stacks, where a program's pictures live. Then the
# largest mappings.
import re, struct, sys

pid = int(sys.argv[1])
mappings = []  # (start, end, name, resident kB)
with open('/proc/%d/smaps' % pid) as smaps:
    for line in smaps:
        fields = line.split()
        if '-' in fields[0] and len(fields) >= 5 and not fields[0].endswith(':'):
            start, end = (int(v, 16) for v in fields[0].split('-'))
            name = ' '.join(fields[5:]) if len(fields) > 5 else ''
            mappings.append([start, end, name, 0])
        elif fields[0] == 'Rss:':
            mappings[-1][3] = int(fields[1])


def image_range():
    for start, _, name, _ in mappings:
        if name.lower().endswith('.exe'):
            with open(name, 'rb') as exe:
                head = exe.read(4096)
            pe, = struct.unpack_from('<I', head, 0x3C)
            size, = struct.unpack_from('<I', head, pe + 24 + 56)
            return start, start + size, name
    return 0, 0, ''


low, high, image = image_range()


PARTS = ['the program image', 'the sound stack', "Wine's libraries and loader",
         'other shared libraries', 'window surface shared with the X server',
         'other mapped files', 'no file: heaps, stacks, the pictures held']

# Wine's multimedia modules and the libraries the sound drivers bring (the sound servers'
# clients, the codecs of their file library, and what the servers' client pulls in to talk
# to the system's bus).
SOUND_WINE = re.compile(r'/(winmm|winealsa|winepulse|wineoss|mmdevapi|msacm32|midimap|wdmaud|'
                        r'dsound|imaadp32|msadp32|msg711|msgsm32|l3codeca)\.')
SOUND_LIBRARIES = re.compile(r'/(libasound|libpulse|pulseaudio/|libsndfile|libFLAC|libvorbis|'
                             r'libogg|libopus|libmp3lame|libmpg123|libasyncns|libdbus-1|'
                             r'libsystemd|libgcrypt|libgpg-error|liblz4|libcap\.)')


def part(start, name):
    if low <= start < high:
        return PARTS[0]
    if SOUND_WINE.search(name) or SOUND_LIBRARIES.search(name):
        return PARTS[1]
    if '/wine/' in name or name.endswith('-preloader'):
        return PARTS[2]
    if '.so' in name.rsplit('/', 1)[-1]:
        return PARTS[3]
    if name.startswith('/SYSV'):
        return PARTS[4]
    if name.startswith('/'):
        return PARTS[5]
    return PARTS[6]


parts, largest = dict.fromkeys(PARTS, 0), {}
for start, end, name, rss in mappings:
    p = part(start, name)
    parts[p] = parts.get(p, 0) + rss
    key = image if p == PARTS[0] else (name or '(no file) %x-%x' % (start, end))
    largest[key] = largest.get(key, 0) + rss
print('%9.1f MB  resident in all' % (sum(parts.values()) / 1024))
# Always the same parts in the same order, so that two processes' lists line up.
for p, rss in parts.items():
    print('%9.1f MB  %s' % (rss / 1024, p))
print('largest mappings:')
for name, rss in sorted(largest.items(), key=lambda kv: -kv[1])[:12]:
    print('%9.1f MB  %s' % (rss / 1024, name))
