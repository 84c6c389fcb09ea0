# Watches the screen while something moves over it: takes a picture of the screen, runs a
# command (the click that starts the movement), then asks the X server for the whole screen
# again and again for a while. For every picture it counts the pixels that differ from the
# first one outside the rectangles given (the page, a button whose own look changes), and it
# notes when the screen last changed at all.
#
#   flight_frames.py SECONDS OUT_PREFIX "x0 y0 x1 y1;..." AT_SECONDS COMMAND...
#
# Prints "most last frames": the largest count, the seconds after the command of the last
# change, and how many pictures showed something new. Writes PPM pictures: OUT_PREFIX-before,
# -first (the first after the command), -most (the one with the largest count) and -at (the
# first taken AT_SECONDS after the command).
import os, subprocess, sys, time
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))
from x11_screen import open_root, rows

seconds, prefix, skip, at = float(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
command = sys.argv[5:]
skipped = [tuple(int(v) for v in r.split()) for r in skip.split(';') if r.strip()]
display, root = open_root()
if not display:
    sys.exit(2)
# The display's size: the album's own unless the harness says otherwise.
W, H = int(os.environ.get('DISPLAY_W', 1024)), int(os.environ.get('DISPLAY_H', 768))


def grab():
    """The screen as rows of 4-byte pixels (blue, green, red, unused)."""
    pixels, stride = rows(display, root, W, H)
    if pixels is None:
        sys.exit(2)
    return pixels, stride


def counted_spans(y):
    """The runs of x on row y outside every skipped rectangle."""
    spans, x = [], 0
    cuts = sorted((x0, x1) for x0, y0, x1, y1 in skipped if y0 <= y <= y1)
    for x0, x1 in cuts:
        if x0 > x:
            spans.append((x, x0))
        x = max(x, x1 + 1)
    if x < W:
        spans.append((x, W))
    return spans


SPANS = [counted_spans(y) for y in range(H)]


def changed(before, now, stride):
    n = 0
    for y in range(H):
        row = y * stride
        if before[row:row + 4 * W] == now[row:row + 4 * W]:
            continue
        for x0, x1 in SPANS[y]:
            a = before[row + 4 * x0:row + 4 * x1]
            b = now[row + 4 * x0:row + 4 * x1]
            if a == b:
                continue
            for p in range(0, len(a), 4):
                if max(abs(a[p + c] - b[p + c]) for c in range(3)) > 8:
                    n += 1
    return n


def save(path, pixels, stride):
    with open(path, 'wb') as f:
        f.write(b'P6 %d %d 255\n' % (W, H))
        for y in range(H):
            row = pixels[y * stride:y * stride + 4 * W]
            out = bytearray(3 * W)
            out[0::3], out[1::3], out[2::3] = row[2::4], row[1::4], row[0::4]
            f.write(out)


before, stride = grab()
subprocess.run(command, check=True)
start = time.time()
first = most = at_frame = previous = None
best, last, frames = -1, 0.0, 0
while time.time() < start + seconds:
    frame = grab()[0]
    now = time.time() - start
    if first is None:
        first = frame
    if at_frame is None and now >= at:
        at_frame = frame
    if frame != previous:
        frames += 1
        last = now
        previous = frame
        n = changed(before, frame, stride)
        if n > best:
            best, most = n, frame
    time.sleep(0.005)
save(prefix + '-before.ppm', before, stride)
save(prefix + '-first.ppm', first, stride)
save(prefix + '-most.ppm', most, stride)
save(prefix + '-at.ppm', at_frame if at_frame is not None else previous, stride)
print('%d %.2f %d' % (best, last, frames))
