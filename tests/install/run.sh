#!/bin/sh
# Installs the build into a fresh prefix, the library first and the gallery after, then
# lints the README's first example and runs a small application and the gallery from
# there with nothing of the build tree in their environment.
# Usage: run.sh <build folder> <application> <QML folder under the prefix> <qmllint>
#               <Qt's QML folder> <README.md>
set -eu
build=$(cd "$1" && pwd)
app=$2
qml_under_prefix=$3
qmllint=$4
qt_qml=$5
readme=$6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
qml=$prefix/$qml_under_prefix

# install <arguments>: cmake --install into the prefix, its output shown only on failure.
install() {
    if ! cmake --install "$build" --prefix "$prefix" "$@" >"$tmp/install.log" 2>&1; then
        cat "$tmp/install.log"
        exit 1
    fi
}

installed() {
    for file in "$@"; do
        [ -e "$qml/$file" ] || { echo "not installed: $qml/$file"; exit 1; }
    done
}

# A plain install is the library alone.
install
installed Kyrane/Core/qmldir Kyrane/Core/libKyraneCore.so Kyrane/Core/Theme/KyraneCoreTheme.qmltypes \
    Kyrane/Core/Theme/tokens/qmldir Kyrane/Core/Select/private/qmldir \
    Kyrane/Core/Button/KyButton.qml Kyrane/Core/Button/private/ButtonCursor.qml \
    Kyrane/Core/Templates/qmldir Kyrane/Core/Templates/libKyraneCoreTemplatesPlugin.so \
    Kyrane/Core/Templates/libKyraneCoreTemplates.so Kyrane/Core/Form/libKyraneCoreForm.so
[ ! -e "$qml/Kyrane/Gallery" ] || { echo "a plain install put the gallery's modules in $qml/Kyrane/Gallery"; exit 1; }
[ ! -e "$prefix/bin" ] || { echo "a plain install put programs in $prefix/bin"; exit 1; }

# The README's first example lints clean against the installed modules alone, as it
# does against the build tree.
awk '/^```qml$/ { inside = 1; next } inside && /^```$/ { exit } inside' "$readme" >"$tmp/Example.qml"
grep -q "import Kyrane" "$tmp/Example.qml" || { echo "no QML example found in $readme"; exit 1; }
if ! env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH "$qmllint" --bare -I "$qml" -I "$qt_qml" "$tmp/Example.qml" \
        >"$tmp/lint.log" 2>&1 || [ -s "$tmp/lint.log" ]; then
    cat "$tmp/lint.log"
    echo "qmllint against the installed prefix is not silent on the README's first example"
    exit 1
fi

# The gallery is a component of its own.
install --component gallery
installed Kyrane/Gallery/Kit/qmldir Kyrane/Gallery/Core/libKyraneGalleryCore.so \
    Kyrane/Gallery/Core/cases/button/qmldir
[ -x "$prefix/bin/kyrane-gallery" ] || { echo "not installed: $prefix/bin/kyrane-gallery"; exit 1; }

# An installed plug-in must not look for libraries in the build tree.
find "$qml" -name '*.so' | while read -r library; do
    if readelf -d "$library" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        echo "build tree in the library path of $library"
        exit 1
    fi
done

# A copy of the application run from the temporary folder, with only the installed
# folder as import path: it fails when a plug-in comes from anywhere else.
mkdir "$tmp/app"
cp "$app" "$tmp/app/install_app"
cd "$tmp"
env -u QML2_IMPORT_PATH -u QT_PLUGIN_PATH -u LD_LIBRARY_PATH QML_IMPORT_PATH="$qml" \
    "$tmp/app/install_app" "$qml" "$build"

# The installed gallery needs no import path: it finds the modules installed with it.
env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH -u QT_PLUGIN_PATH -u LD_LIBRARY_PATH \
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$tmp/loads" \
    "$prefix/bin/kyrane-gallery" --render "$tmp/shots" --cases button/overview >"$tmp/gallery.log" 2>&1 \
    || { cat "$tmp/gallery.log"; echo "the installed gallery failed"; exit 1; }
cat "$tmp/gallery.log"
[ -f "$tmp/shots/button-overview.png" ] || { echo "the installed gallery saved no page"; exit 1; }
# Each library's real path, also of one found by its name through a plug-in's search path.
loaded=$(cat "$tmp"/loads.* | sed -n 's/.*calling init: \([^ ]*libKyrane[^ ]*\.so\)$/\1/p' | sort -u)
[ -n "$loaded" ] || { echo "the gallery loaded no Kyrane plug-in"; exit 1; }
echo "$loaded" | grep -q '/libKyraneCoreTemplates\.so$' || { echo "the gallery did not load the native bases"; exit 1; }
for library in $loaded; do
    case $library in
        "$qml"/*) ;;
        *) echo "the installed gallery loaded $library"; exit 1 ;;
    esac
done
echo "kyrane-gallery: $(echo "$loaded" | wc -l) plug-ins, all from $qml/"
