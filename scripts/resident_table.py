# The parts of resident_parts.py side by side: the album, the empty window of the same
# screen and, when given, the album before a change, each with its ratio to the empty window:
#   resident_table.py ALBUM.txt EMPTY.txt MUSIC.txt [BEFORE.txt]
# MUSIC is the empty window once it has asked for a music output, as the album's music does
# at start: Wine then loads its whole sound stack. The sound stack is the music's and the
# sounds' (the plain empty window plays none), so the last lines are the album's own share,
# all the rest, and the album against the empty window with the sound stack.
import sys


def parts(path):
    rows = []
    for line in open(path):
        if line.startswith('largest'):
            break
        mb, _, name = line.strip().partition(' MB  ')
        rows.append((name, float(mb)))
    return rows


columns = [parts(p) for p in sys.argv[1:]]
album, empty, music = columns[0], columns[1], columns[2]
before = columns[3] if len(columns) > 3 else None


def row(name, a, e, b):
    line = '  %-48s %7.1fMB %7.1fMB' % (name, a, e)
    line += ' %6.2fx' % (a / e) if e > 0 else ' %7s' % ''
    if b is not None:
        line += '  %7.1fMB' % b + (' %6.2fx' % (b / e) if e > 0 else '')
    print(line)


def own(rows):
    return rows[0][1] - dict(rows).get('the sound stack', 0)


print('  %-48s %9s %9s %7s' % ('', 'album', 'empty', 'ratio') +
      ('  %9s %7s' % ('before', 'ratio') if before else ''))
# By name: a part one of them lacks counts as none.
for name, mb in album:
    row(name, mb, dict(empty).get(name, 0), dict(before).get(name, 0) if before else None)
row("the album's own share (all but the sound stack)", own(album), empty[0][1],
    own(before) if before else None)
row('in all, against the empty window with sound', album[0][1], music[0][1],
    before[0][1] if before else None)
