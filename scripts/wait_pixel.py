# Waits until the screen pixel (x, y) shows #RRGGBB (or, given !#RRGGBB, anything else) and
# prints the wall time then; asks the X server directly every 5 ms, so the wait itself adds
# little to what is measured.
import os, sys, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_screen import open_root, pixel

other = sys.argv[3].startswith('!')
x, y, limit = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[4])
want = int(sys.argv[3].lstrip('!')[1:], 16)
display, root = open_root()
if not display:
    sys.exit(2)
end = time.time() + limit
while time.time() < end:
    if (pixel(display, root, x, y) == want) != other:
        print('%.6f' % time.time())
        sys.exit(0)
    time.sleep(0.005)
sys.exit(1)
