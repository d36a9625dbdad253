#!/bin/bash
# Draws the look sheets of the components and the gallery as PNG images for a
# person to look at:  tools/snapshots.sh [DIR] [SHEET...]
# DIR defaults to build/snapshots; SHEET names pick some of the sheets below
# (all when none is named). KYRANE_BUILD_DIR names another build folder.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KYRANE_BUILD_DIR:-$root/build}
out=${1:-$build/snapshots}
shift $(($# > 0 ? 1 : 0))

# sheet | program under the build folder | test functions it runs
# The scenes under tests/snapshots only draw; the others are suites whose checks
# also save what they looked at when KYRANE_SNAPSHOT_DIR is set.
sheets="
label|tests/snapshots/kyrane-snapshots|Label::test_sheet
buttongroup|tests/snapshots/kyrane-snapshots|ButtonGroup::test_sheet
buttons|tests/snapshots/kyrane-snapshots|Buttons::test_buttons Buttons::test_groupsIconsLabels
checkbox|tests/snapshots/kyrane-snapshots|Checkbox::test_sheet
input|tests/snapshots/kyrane-snapshots|Input::test_sheet
textarea|tests/snapshots/kyrane-snapshots|Textarea::test_sheet
inputnumber|tests/snapshots/kyrane-snapshots|InputNumber::test_sheet
guides|tests/snapshots/kyrane-snapshots|Guides::test_defaults Guides::test_documents
tooltip|tests/tooltip/tst_tooltip|Snapshot::test_render
gallerykit|tests/gallerykit/tst_gallerykit|Snapshot::test_scene
codeviewer|tests/codeviewer/tst_codeviewer|Look::test_look
glyphs|tests/theme/tst_theme|GlyphSheet::test_everyGlyphLoads
icon-packs|tests/pages/icons/tst_pages_icons|IconPacksPage::test_snapshots
textentry-pages|tests/pages/textentry/tst_pages_textentry|TextEntryPages::test_loads
"

wanted() {
    [ $# -eq 1 ] && return 0
    local name=$1 pick
    shift
    for pick in "$@"; do
        [ "$pick" = "$name" ] && return 0
    done
    return 1
}

picked=()
targets=()
while IFS='|' read -r name program functions; do
    [ -n "$name" ] || continue
    wanted "$name" "$@" || continue
    picked+=("$name|$program|$functions")
    targets+=("$(basename "$program")")
done <<< "$sheets"
if [ ${#picked[@]} -eq 0 ]; then
    echo "no such sheet: $*" >&2
    exit 2
fi

mkdir -p "$out" || exit 1
out=$(cd "$out" && pwd)
cmake --build "$build" --target $(printf '%s\n' "${targets[@]}" | sort -u) >/dev/null || exit 1

status=0
for entry in "${picked[@]}"; do
    IFS='|' read -r name program functions <<< "$entry"
    echo "== $name"
    # The kit suite finds its re-exporting test module the way ctest points it there.
    if ! KYRANE_SNAPSHOT_DIR="$out" KYRANE_CONTACT_SHEET="$out/glyphs.png" \
            QML2_IMPORT_PATH="$build/tests/gallerykit/qml" \
            "$root/tests/isolated.sh" "$build/$program" -silent $functions; then
        echo "!! $name failed" >&2
        status=1
    fi
done
echo "images in $out"
exit $status
