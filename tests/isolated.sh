#!/bin/sh
# Run one test with its own home and XDG folders, so it never reads or writes
# the user's real settings or data.
dir=$(mktemp -d)
mkdir -p "$dir/home" "$dir/data" "$dir/config" "$dir/runtime"
chmod 700 "$dir/runtime"
HOME="$dir/home" XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config" \
XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=offscreen QML_XHR_ALLOW_FILE_READ=1 \
    "$@"
status=$?
rm -rf "$dir"
exit $status
