# Watches the screen while something moves over it: takes a picture of the screen, runs a
# command (the click that starts the movement), then asks the X server for the whole screen
# again and again for a while. For every picture it counts the pixels that differ from the
# first one outside the rectangles given (the page, a button whose own look changes); it
# prints the largest count and keeps that picture and the first one after the command.
#
#   flight_frames.py SECONDS OUT_PREFIX "x0 y0 x1 y1;..." COMMAND...
#
# Pictures are written as PPM: OUT_PREFIX-before.ppm, -first.ppm and -most.ppm.
import ctypes, subprocess, sys, time

seconds, prefix, skip = float(sys.argv[1]), sys.argv[2], sys.argv[3]
command = sys.argv[4:]
skipped = [tuple(int(v) for v in r.split()) for r in skip.split(';') if r.strip()]

x11 = ctypes.CDLL('libX11.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(2)
root = x11.XDefaultRootWindow(display)
W, H = 1024, 768


def grab():
    """The screen as rows of 4-byte pixels (blue, green, red, unused)."""
    image = x11.XGetImage(display, root, 0, 0, W, H, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        sys.exit(2)
    # The XImage fields: four ints, the data pointer, then six ints up to bytes_per_line.
    data = ctypes.c_void_p.from_address(image + 16).value
    stride = ctypes.c_int.from_address(image + 44).value
    pixels = ctypes.string_at(data, stride * H)
    x11.XFree(ctypes.c_void_p(data))
    x11.XFree(image)
    return pixels, stride


def counted(x, y):
    return not any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in skipped)


def changed(before, now, stride):
    n = 0
    for y in range(H):
        a = before[y * stride:y * stride + 4 * W]
        b = now[y * stride:y * stride + 4 * W]
        if a == b:
            continue
        for x in range(W):
            p = 4 * x
            if a[p:p + 3] == b[p:p + 3] or not counted(x, y):
                continue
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
end = time.time() + seconds
frames = []
while time.time() < end:
    frame = grab()[0]
    # Only the pictures that show something new are kept.
    if not frames or frame != frames[-1]:
        frames.append(frame)
    time.sleep(0.005)
best, most = -1, None
for frame in frames:
    n = changed(before, frame, stride)
    if n > best:
        best, most = n, frame
save(prefix + '-before.ppm', before, stride)
save(prefix + '-first.ppm', frames[0], stride)
save(prefix + '-most.ppm', most, stride)
print('%d %d' % (best, len(frames)))
