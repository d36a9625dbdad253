#!/bin/sh
# Every plug-in and shared library of the built modules resolves every symbol
# it calls. Qt 6.4 exports only some of its private classes: a call into one
# it does not export links, loads and ends the process the first time it runs
# (a file dragged over the upload did). `ldd -r` binds every symbol at once.
qml_dir=$1
folders=$(find "$qml_dir" -name '*.so' -printf '%h\n' | sort -u | tr '\n' ':')
status=0
for library in $(find "$qml_dir" -name '*.so' | sort); do
    missing=$(LD_LIBRARY_PATH="$folders$LD_LIBRARY_PATH" ldd -r "$library" 2>&1 | grep -E 'undefined symbol|not found')
    if [ -n "$missing" ]; then
        echo "$library:"
        echo "$missing" | c++filt
        status=1
    fi
done
exit $status
