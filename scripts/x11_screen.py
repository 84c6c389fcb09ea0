# The X server's screen through libX11 itself (no module beyond Python's own): the root
# window and its pixels, asked for directly so that asking costs little time, and pointer
# moves as a real mouse makes them.
import ctypes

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
ZPIXMAP = 2


def open_root():
    """The display and its root window, or (None, None) when there is no display."""
    display = x11.XOpenDisplay(None)
    if not display:
        return None, None
    return display, x11.XDefaultRootWindow(display)


def free_image(image):
    # XDestroyImage is a macro: free the pixel block (the field after four ints), then the
    # image itself.
    x11.XFree(ctypes.c_void_p.from_address(image + 16))
    x11.XFree(image)


def pixel(display, root, x, y):
    """The colour of one screen pixel as 0xRRGGBB, or None."""
    image = x11.XGetImage(display, root, x, y, 1, 1, 0xFFFFFFFF, ZPIXMAP)
    if not image:
        return None
    seen = x11.XGetPixel(image, 0, 0) & 0xFFFFFF
    free_image(image)
    return seen


def rows(display, root, width, height):
    """The screen's top-left width by height pixels as bytes (blue, green, red, unused per
    pixel) and the bytes of one row, or (None, 0)."""
    image = x11.XGetImage(display, root, 0, 0, width, height, 0xFFFFFFFF, ZPIXMAP)
    if not image:
        return None, 0
    # The XImage fields: four ints, the data pointer, then six ints up to bytes_per_line.
    data = ctypes.c_void_p.from_address(image + 16).value
    stride = ctypes.c_int.from_address(image + 44).value
    pixels = ctypes.string_at(data, stride * height)
    free_image(image)
    return pixels, stride


def block(display, root, x, y, width, height):
    """The pixels of a block of the screen as rows of 0xRRGGBB values, or None."""
    image = x11.XGetImage(display, root, x, y, width, height, 0xFFFFFFFF, ZPIXMAP)
    if not image:
        return None
    seen = [[x11.XGetPixel(image, i, j) & 0xFFFFFF for i in range(width)] for j in range(height)]
    free_image(image)
    return seen


_xtest = None


def move_pointer(display, x, y):
    """Moves the pointer as the mouse does (the XTEST extension) and sends the move at once."""
    global _xtest
    if _xtest is None:
        _xtest = ctypes.CDLL('libXtst.so.6')
        _xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                ctypes.c_int, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
    _xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)
