#!/usr/bin/env bash
# The program's rooms include one way only: main window -> dialogs ->
# progress -> key names -> skinned window -> data -> device -> platform.
# A file may include its own room, a room further down, and (a dialog) the
# other dialogs; resources, tests, benchmarks, fuzz targets and the simulated
# keyboard may include anything. Qt is the platform's: the program's own
# rooms and the device library reach it only through platform/. Argument:
# the source folder.
set -uo pipefail
cd "$1" || exit 2

qt=$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' app device | sort)
if [ -n "$qt" ]; then
    echo "FAIL: Qt included outside platform/:" $qt
    exit 1
fi

find app device platform \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    awk '
    # The rank of a path: the room it belongs to, lowest first.
    function rank(path) {
        if (path ~ /^platform\//) return 0
        if (path ~ /^device\//) return 1
        if (path ~ /^app\/data\//) return 2
        if (path ~ /^app\/skin\//) return 3
        if (path ~ /^app\/keyboards\//) return 4
        if (path ~ /^app\/progress\//) return 5
        if (path ~ /^app\/(keyassign|backlight|trigger|track|firmware)\//) return 6
        # The application object loads the pictures by the ids the
        # generator draws them under.
        if (path == "resources/ResourceIds.h") return 6
        if (path ~ /^app\/mainwindow\// || path == "app/main.cpp") return 7
        return 99
    }
    # The room itself: a folder of app/, or platform/ or device/ whole.
    function room(path,   parts) {
        if (path == "app/main.cpp") return "app/mainwindow"
        split(path, parts, "/")
        return parts[1] == "app" ? parts[1] "/" parts[2] : parts[1]
    }
    {
        file = substr($0, 1, index($0, ":") - 1)
        split($0, quoted, "\"")
        included = quoted[2]
        from = rank(file)
        to = rank(included)
        if (to < from || room(included) == room(file) || (from == 6 && to == 6))
            next
        print "FAIL: " file " includes " included ", which lies above it or outside the rooms"
        failures++
    }
    END {
        if (failures) exit 1
        print "every include runs down the rooms"
    }'
