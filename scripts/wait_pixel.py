# Waits until the screen pixel (x, y) shows #RRGGBB and prints the wall time then; asks the
# X server directly every 5 ms, so the wait itself adds little to what is measured.
import os, sys, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_screen import open_root, pixel

x, y, want, limit = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3][1:], 16), float(sys.argv[4])
display, root = open_root()
if not display:
    sys.exit(2)
end = time.time() + limit
while time.time() < end:
    if pixel(display, root, x, y) == want:
        print('%.6f' % time.time())
        sys.exit(0)
    time.sleep(0.005)
sys.exit(1)
