# The X server straight through Xlib (ctypes, no extra packages): screen pixels and, through
# the XTEST extension, pointer moves as a real mouse makes them. Used by wait_pixel.py and
# pointer_lag.py, which must add as little as they can to what they time.
import ctypes

_x11 = ctypes.CDLL('libX11.so.6')
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XGetPixel.restype = ctypes.c_ulong
_x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_ALL_PLANES, _Z_PIXMAP = 0xFFFFFFFF, 2


class Screen:
    def __init__(self):
        self._display = _x11.XOpenDisplay(None)
        if not self._display:
            raise SystemExit(2)
        self._root = _x11.XDefaultRootWindow(self._display)
        self._xtest = None

    def grab(self, x, y, width, height):
        """The pixels of a block as rows of 0xRRGGBB values; None when the server refuses."""
        image = _x11.XGetImage(self._display, self._root, x, y, width, height, _ALL_PLANES,
                               _Z_PIXMAP)
        if not image:
            return None
        rows = [[_x11.XGetPixel(image, i, j) & 0xFFFFFF for i in range(width)]
                for j in range(height)]
        # XDestroyImage is a macro: free the pixel block (the field after four ints), then
        # the image itself.
        _x11.XFree(ctypes.c_void_p.from_address(image + 16))
        _x11.XFree(image)
        return rows

    def pixel(self, x, y):
        rows = self.grab(x, y, 1, 1)
        return rows[0][0] if rows else None

    def move_pointer(self, x, y):
        """Moves the pointer as the mouse does and sends the move at once."""
        if self._xtest is None:
            self._xtest = ctypes.CDLL('libXtst.so.6')
            self._xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int,
                                                         ctypes.c_int, ctypes.c_int,
                                                         ctypes.c_ulong]
        self._xtest.XTestFakeMotionEvent(self._display, -1, x, y, 0)
        _x11.XFlush(self._display)
