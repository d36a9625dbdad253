#!/usr/bin/env bash
# Install what is missing, build, and start the gallery. Without a display the
# gallery makes a render run of every page into render/ and says where the PNG images are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

gallery=build/kyrane-gallery

# A root shell on a server has no runtime folder; Qt would complain about it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    out="$PWD/render"
    mkdir -p "$out"
    QT_QPA_PLATFORM=offscreen "$gallery" --render "$out" "$@"
    echo "No display: the rendered pages are PNG images in $out"
else
    exec "$gallery" "$@"
fi
