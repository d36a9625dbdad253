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

# Page-id prefixes of the components whose page documents and module are all in
# place; prints nothing once every page of the product exists.
existing_pages() {
    python3 - <<'EOF'
import os, re

core = "qml/Kyrane/Gallery/Core"
table = open(os.path.join(core, "private/PageTable.js"), encoding="utf-8").read()
entries = re.findall(r'\{\s*id:\s*"([^"]+)"(.*?)\}', table)
aliases = {"Avatar Group": "Avatar", "PDF Viewer": "PdfViewer"}
groups, complete = {}, True
for page_id, rest in entries:
    source = re.search(r'source:\s*"([^"]+)"', rest).group(1)
    component = re.search(r'component:\s*"([^"]+)"', rest)
    present = os.path.isfile(os.path.join(core, "cases", source))
    if component:
        module = aliases.get(component.group(1), re.sub(r"\s+", "", component.group(1)))
        present = present and os.path.isfile(os.path.join("build/qml/Kyrane/Core", module, "qmldir"))
    complete = complete and present
    prefix = page_id.split("/")[0] + "/"
    groups[prefix] = groups.get(prefix, True) and present
if not complete:
    ready = [prefix for prefix, present in groups.items() if present]
    print(",".join(ready) if ready else "none/")
EOF
}

# A root shell on a server has no runtime folder; Qt would complain about it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    out="$PWD/render"
    mkdir -p "$out"
    cases=$(existing_pages)
    if [ -n "$cases" ]; then
        echo "Rendering the pages that exist so far: $cases"
        QT_QPA_PLATFORM=offscreen "$gallery" --render "$out" --cases "$cases" "$@"
    else
        QT_QPA_PLATFORM=offscreen "$gallery" --render "$out" "$@"
    fi
    echo "No display: the rendered pages are PNG images in $out"
else
    exec "$gallery" "$@"
fi
