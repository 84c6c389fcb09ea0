# Waits until the screen pixel (x, y) shows #RRGGBB and prints the wall time then; asks the
# X server directly every 5 ms, so the wait itself adds little to what is measured.
import ctypes, sys, time
x, y, want, limit = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3][1:], 16), float(sys.argv[4])
x11 = ctypes.CDLL('libX11.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(2)
root = x11.XDefaultRootWindow(display)
end = time.time() + limit
while time.time() < end:
    image = x11.XGetImage(display, root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
    seen = x11.XGetPixel(image, 0, 0) & 0xFFFFFF if image else None
    if image:
        # XDestroyImage is a macro: free the pixel block (the field after four ints), then
        # the image itself.
        x11.XFree(ctypes.c_void_p.from_address(image + 16))
        x11.XFree(image)
    if seen == want:
        print('%.6f' % time.time())
        sys.exit(0)
    time.sleep(0.005)
sys.exit(1)
