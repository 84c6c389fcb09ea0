# Waits until the screen pixel (x, y) shows #RRGGBB and prints the wall time then; asks the
# X server directly every 5 ms, so the wait itself adds little to what is measured.
import sys, time
from xscreen import Screen
x, y, want, limit = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3][1:], 16), float(sys.argv[4])
screen = Screen()
end = time.time() + limit
while time.time() < end:
    if screen.pixel(x, y) == want:
        print('%.6f' % time.time())
        sys.exit(0)
    time.sleep(0.005)
sys.exit(1)
