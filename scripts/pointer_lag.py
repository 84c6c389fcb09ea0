# What follows the pointer, timed through the X server.
#   pointer_lag.py lag AX AY BX BY MOVES
#     The pointer goes back and forth between (AX, AY) and (BX, BY), MOVES times, at random
#     pauses of 100 to 200 ms (so that no move falls in step with a program's own timing);
#     prints, one a line, the milliseconds from each move to the moment the thing that
#     follows the pointer shows at the new place.
#   pointer_lag.py drag AX AY BX BY SECONDS PID
#     Drags the pointer back and forth between the two places for SECONDS, a step every 8 ms
#     as a common mouse reports, and prints the processor seconds that process PID took.
# Both begin with the pointer at A and the follower drawn there.
import os, random, sys, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_screen import block, move_pointer, open_root, pixel

# Half the side of the block around each place where a pixel of the follower is looked for.
REACH = 40
SETTLE = 0.5


class Screen:
    def __init__(self):
        self.display, self.root = open_root()
        if not self.display:
            sys.exit('no display')

    def grab(self, x, y, width, height):
        return block(self.display, self.root, x, y, width, height)

    def pixel(self, x, y):
        return pixel(self.display, self.root, x, y)

    def move_pointer(self, x, y):
        move_pointer(self.display, x, y)


def find_mark(screen, a, b):
    """A pixel offset from the pointer and its colour that the follower shows wherever it is
    and neither place shows without it: (dx, dy, colour)."""
    left, top = min(a[0], b[0]) - REACH, min(a[1], b[1]) - REACH
    width, height = abs(a[0] - b[0]) + 2 * REACH, abs(a[1] - b[1]) + 2 * REACH

    def at(rows, place, dx, dy):
        return rows[place[1] + dy - top][place[0] + dx - left]

    screen.move_pointer(*a)
    time.sleep(SETTLE)
    at_a = screen.grab(left, top, width, height)
    screen.move_pointer(*b)
    time.sleep(SETTLE)
    at_b = screen.grab(left, top, width, height)
    if at_a is None or at_b is None:
        sys.exit('the screen could not be read')
    # Nearest the pointer first: that is where a follower surely is.
    offsets = sorted(((dx, dy) for dx in range(-REACH, REACH) for dy in range(-REACH, REACH)),
                     key=lambda o: o[0] * o[0] + o[1] * o[1])
    for dx, dy in offsets:
        colour = at(at_a, a, dx, dy)
        if (at(at_b, b, dx, dy) == colour and at(at_a, b, dx, dy) != colour and
                at(at_b, a, dx, dy) != colour):
            return dx, dy, colour
    sys.exit('nothing follows the pointer between %s and %s' % (a, b))


def lag(screen, a, b, moves):
    dx, dy, colour = find_mark(screen, a, b)
    here, there = b, a
    for _ in range(moves):
        time.sleep(random.uniform(0.1, 0.2))
        start = time.perf_counter()
        screen.move_pointer(*there)
        while screen.pixel(there[0] + dx, there[1] + dy) != colour:
            if time.perf_counter() - start > 2:
                sys.exit('the follower never showed at %s' % (there,))
            time.sleep(0.0005)
        print('%.3f' % (1000 * (time.perf_counter() - start)))
        sys.stdout.flush()
        here, there = there, here


def processor_seconds(pid):
    with open('/proc/%d/stat' % pid) as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    # utime and stime, fields 14 and 15 of the line.
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def drag(screen, a, b, seconds, pid):
    step = 0.008
    speed = 400  # pixels a second, a calm hand
    length = max(abs(b[0] - a[0]), abs(b[1] - a[1]))
    screen.move_pointer(*a)
    time.sleep(SETTLE)
    before = processor_seconds(pid)
    start = time.perf_counter()
    tick = start
    while tick - start < seconds:
        # Back and forth: the distance covered, folded onto the way from A to B.
        travelled = ((tick - start) * speed) % (2 * length)
        f = (travelled if travelled <= length else 2 * length - travelled) / length
        screen.move_pointer(round(a[0] + f * (b[0] - a[0])), round(a[1] + f * (b[1] - a[1])))
        tick += step
        time.sleep(max(0.0, tick - time.perf_counter()))
    print('%.3f' % (processor_seconds(pid) - before))


def main():
    command, ax, ay, bx, by = sys.argv[1], *map(int, sys.argv[2:6])
    screen = Screen()
    if command == 'lag':
        lag(screen, (ax, ay), (bx, by), int(sys.argv[6]))
    elif command == 'drag':
        drag(screen, (ax, ay), (bx, by), float(sys.argv[6]), int(sys.argv[7]))
    else:
        sys.exit('lag or drag')


main()
