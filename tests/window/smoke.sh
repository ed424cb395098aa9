#!/usr/bin/env bash
# Window smoke test: the real game window under a virtual X server draws frames, takes a
# screenshot and quits cleanly. Usage: smoke.sh path/to/rimvale
# Exit 0 on success, 77 when xvfb-run is missing (a skip), anything else is a failure.
set -euo pipefail

bin="${1:?usage: smoke.sh path/to/rimvale}"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "smoke: xvfb-run is not installed (apt-get install xvfb); skipped"
  exit 77
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
shot="$tmp/w.png"

# The tests' environment asks for SDL's dummy video driver; this test needs the X server.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Mesa keeps compiled shaders in the user's cache: a test leaves the real ~/.cache alone.
export XDG_CACHE_HOME="$tmp/cache" MESA_SHADER_CACHE_DIR="$tmp/cache/mesa"

status=0
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$bin" --frames 30 --screenshot "$shot" --data-dir "$tmp" >"$tmp/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "smoke: rimvale exited with $status"
  cat "$tmp/out.txt"
  exit 1
fi

# The screenshot must be a real picture: a PNG of sensible size with more than a few colours.
python3 - "$shot" <<'PY'
import struct, sys, zlib

path = sys.argv[1]
try:
    data = open(path, "rb").read()
except OSError as e:
    sys.exit(f"smoke: no screenshot: {e}")
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("smoke: the screenshot is not a PNG")
pos, idat, w = 8, b"", 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
if not w or depth != 8 or ctype not in (2, 6):
    sys.exit("smoke: unexpected PNG format")
if w < 100 or h < 100 or h <= w:
    sys.exit(f"smoke: screenshot is {w}x{h}, expected a portrait picture")
bpp = 4 if ctype == 6 else 3
raw, stride = zlib.decompress(idat), w * bpp
prev, colours = bytearray(stride), set()
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = line
    if y % 8 == 0:
        for x in range(0, w, 8):
            colours.add(bytes(line[x * bpp:x * bpp + 3]))
if len(colours) < 16:
    sys.exit(f"smoke: the screenshot is nearly flat ({len(colours)} colours): nothing was drawn")
print(f"smoke: ok, {w}x{h} screenshot with {len(colours)} sampled colours")
PY
