#!/usr/bin/env bash
# Screenshot of the main window with a computed exchanger, made under Xvfb:
#   bash scripts/screenshot.sh [data file] [output png]
# Starts kv with the example, closes the start-up window, runs the calculation
# from the keyboard and captures the 1280x800 screen with ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KV_BUILD_DIR:-build}
example=${1:-data/priklady/voda-voda.dat}
out=${2:-docs/hlavni-okno.png}
for tool in Xvfb import python3; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (packages xvfb, imagemagick, python3)" >&2; exit 1; }
done
[ -x "$dir/kv" ] || KV_BUILD_DIR="$dir" KV_BUILD_TESTS=OFF bash scripts/build.sh
mkdir -p "$(dirname "$out")"

work=$(mktemp -d)
kvpid=""
xvfbpid=""
cleanup() {
  [ -n "$kvpid" ] && kill "$kvpid" 2>/dev/null || true
  [ -n "$xvfbpid" ] && kill "$xvfbpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfbpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"

"$dir/kv" "$example" >"$work/kv.log" 2>&1 &
kvpid=$!

# Key presses through the X test extension (libXtst), as a user would type them.
cat >"$work/keys.py" <<'PY'
import ctypes, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
xt = ctypes.cdll.LoadLibrary("libXtst.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XFlush.argtypes = [ctypes.c_void_p]
xt.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("no display")
for action in sys.argv[1:]:
    if action.startswith("sleep:"):
        time.sleep(float(action[6:]))
        continue
    codes = [x.XKeysymToKeycode(d, x.XStringToKeysym(k.encode())) for k in action.split("+")]
    for c in codes:
        xt.XTestFakeKeyEvent(d, c, 1, 0); x.XFlush(d); time.sleep(0.05)
    for c in reversed(codes):
        xt.XTestFakeKeyEvent(d, c, 0, 0); x.XFlush(d); time.sleep(0.05)
PY

# Any key closes the start-up window; the focus is then in the first flow field,
# five steps after "Spustit výpočet" in the focus chain.
sleep 2
python3 "$work/keys.py" Return sleep:1 \
  Shift_L+Tab Shift_L+Tab Shift_L+Tab Shift_L+Tab Shift_L+Tab space sleep:3
import -window root "$out"
kill -0 "$kvpid" 2>/dev/null || { echo "screenshot.sh: kv ended early" >&2; cat "$work/kv.log" >&2; exit 1; }
echo "$out"
