#!/bin/sh
# Installs the build into a fresh prefix, the library first and the gallery after, then
# lints the README's first example and runs a small application and the gallery from
# there with nothing of the build tree in their environment. Then configures the README's
# library-only build of the sources, installs the library alone into another prefix and
# builds the README's application on that prefix with find_package(Kyrane).
# Usage: run.sh <build folder> <application> <QML folder under the prefix> <qmllint>
#               <Qt's QML folder> <README.md> <source folder> <library-only build folder>
#               [<compiler launcher>]
set -eu
build=$(cd "$1" && pwd)
app=$2
qml_under_prefix=$3
qmllint=$4
qt_qml=$5
readme=$6
source=$7
library_build=$8
launcher=${9:-}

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

# run <log name> <command...>: the command's output shown only on failure.
run() {
    name=$1
    shift
    if ! "$@" >"$tmp/$name.log" 2>&1; then
        cat "$tmp/$name.log"
        echo "failed: $*"
        exit 1
    fi
}

# The README's library-only configure, its options read from the README itself: it
# configures, and its build graph holds the library alone. The library it would build
# is the one the plain install above put in place: the application below is built
# against that install, so the suite does not build the library twice.
options=$(sed -n '/^cmake -S \. -B build-lib/,/[^\\]$/p' "$readme" | tr -d '\\\n' | grep -o -- '-D[A-Za-z_]*=[A-Za-z0-9_]*')
echo "$options" | grep -q -- '-DKYRANE_BUILD_GALLERY=OFF' || { echo "no library-only configure in $readme"; exit 1; }
with_launcher=
[ -z "$launcher" ] || with_launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher
# shellcheck disable=SC2086
run library-configure cmake -S "$source" -B "$library_build" -G Ninja $options $with_launcher
ninja -C "$library_build" -t targets all >"$tmp/library-targets.txt"
grep -q 'libKyraneCoreTemplates\.so' "$tmp/library-targets.txt" || { echo "the library-only build makes no native bases"; exit 1; }
if grep -E '(^|/)(kyrane-gallery|bench_[a-z_]*|tst_[a-z_]*|KyraneGallery[A-Za-z]*)(:| )' "$tmp/library-targets.txt" | head -3 | grep .; then
    echo "the library-only build makes more than the library"
    exit 1
fi
library_prefix=$tmp/library-prefix
run library-install cmake --install "$build" --prefix "$library_prefix"
[ ! -e "$library_prefix/$qml_under_prefix/Kyrane/Gallery" ] || { echo "the library install put the gallery's modules in place"; exit 1; }
[ -f "$(find "$library_prefix" -name KyraneConfig.cmake | head -1)" ] || { echo "the install ships no CMake package"; exit 1; }

# The README's application, its three files taken from the README, built against the
# library-only prefix alone; its documents are compiled and linted against the
# installed modules through the package's import path.
hello=$tmp/hello
mkdir "$hello"
block() {
    awk -v marker='**An application on an install**' -v fence="\`\`\`$1" '
        index($0, marker) == 1 { found = 1 }
        found && $0 == fence { inside = 1; next }
        inside && $0 == "```" { exit }
        inside' "$readme"
}
block cmake >"$hello/CMakeLists.txt"
block cpp >"$hello/main.cpp"
block qml >"$hello/Main.qml"
for file in CMakeLists.txt main.cpp Main.qml; do
    [ -s "$hello/$file" ] || { echo "no $file of the application on an install in $readme"; exit 1; }
done
grep -q 'find_package(Kyrane' "$hello/CMakeLists.txt" || { echo "the README's application does not find the package"; exit 1; }
# Nothing of the build tree in the environment of the tools the build runs.
unset QML_IMPORT_PATH QML2_IMPORT_PATH
run hello-configure cmake -S "$hello" -B "$hello/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$library_prefix" $with_launcher
run hello-build cmake --build "$hello/build"
run hello-lint cmake --build "$hello/build" --target hello_qmllint
if grep -E 'Warning|Error|not found|Failed to import' "$tmp/hello-lint.log"; then
    echo "the README's application does not lint clean against the installed prefix"
    exit 1
fi
[ -x "$hello/build/hello" ] || { echo "the README's application was not built"; exit 1; }

# The package's native library links: a program that names the imported target.
links=$tmp/links
mkdir "$links"
cat >"$links/CMakeLists.txt" <<'EOF_LINKS'
cmake_minimum_required(VERSION 3.21)
project(links LANGUAGES CXX)
find_package(Kyrane REQUIRED)
get_target_property(location Kyrane::CoreTemplates IMPORTED_LOCATION)
if(NOT EXISTS "${location}" OR NOT IS_DIRECTORY "${KYRANE_QML_IMPORT_PATH}/Kyrane/Core")
    message(FATAL_ERROR "the package names what is not installed: ${location} ${KYRANE_QML_IMPORT_PATH}")
endif()
add_executable(links main.cpp)
target_link_libraries(links PRIVATE Kyrane::CoreTemplates)
EOF_LINKS
echo 'int main() { return 0; }' >"$links/main.cpp"
run links-configure cmake -S "$links" -B "$links/build" -G Ninja -DCMAKE_PREFIX_PATH="$library_prefix" $with_launcher
run links-build cmake --build "$links/build"
echo "the README's application built against the library-only install in $library_prefix"
