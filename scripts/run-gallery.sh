#!/usr/bin/env bash
# Install what is missing, build, and start the gallery. Without a display the
# gallery makes a render run into render/ and says where the PNG images are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

gallery=build/kyrane-gallery
if [ ! -x "$gallery" ]; then
    echo "The library is built under build/qml. The gallery program is not there yet."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    out="$PWD/render"
    mkdir -p "$out"
    QT_QPA_PLATFORM=offscreen "$gallery" --render "$out" "$@"
    echo "No display: the rendered pages are PNG images in $out"
else
    exec "$gallery" "$@"
fi
