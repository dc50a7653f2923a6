#!/usr/bin/env bash
# The build installed as a packager would (prefix /usr under a DESTDIR): only
# the program's files, all under the prefix; a desktop entry and metainfo
# that validate; the library, the pictures, the icons and the udev rule where
# the installed program finds them; and the installed program starting on a
# private X display against the installed simulated keyboard until its main
# window is mapped.
# Arguments: cmake, the build folder, the source folder, the library folder
# under the prefix, the application id.
set -uo pipefail
CMAKE=$1 BUILD=$2 SRC=$3 LIBDIR=$4 APPID=$5
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kesh-install-XXXXXX")
STAGE=$TMP/stage
PREFIX=$STAGE/usr
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$TMP"
}
trap cleanup EXIT

if ! DESTDIR=$STAGE "$CMAKE" --install "$BUILD" --prefix /usr >"$TMP/install.log" 2>&1; then
    cat "$TMP/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

# Every file installed is one of the program's, and under the prefix.
expected() {
    case $1 in
        usr/bin/kesh-vuzuvuvudor | usr/bin/kesh-kbsim) ;;
        "usr/$LIBDIR"/libKeshKBHWI.so | "usr/$LIBDIR"/libKeshKBHWI.so.[0-9]*) ;;
        usr/lib/udev/rules.d/70-kesh-keyboard.rules) ;;
        usr/share/kesh-vuzuvuvudor/KeshKBRES/[0-9]*.png) ;;
        "usr/share/applications/$APPID.desktop" | "usr/share/metainfo/$APPID.metainfo.xml") ;;
        "usr/share/icons/hicolor/"[0-9]*x[0-9]*"/apps/$APPID.png") ;;
        *) return 1 ;;
    esac
}
while IFS= read -r file; do
    expected "$file" || fail "installed a file that is not the program's, or outside the prefix: /$file"
done < <(cd "$STAGE" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)

for file in bin/kesh-vuzuvuvudor bin/kesh-kbsim "$LIBDIR/libKeshKBHWI.so" lib/udev/rules.d/70-kesh-keyboard.rules \
    "share/applications/$APPID.desktop" "share/metainfo/$APPID.metainfo.xml"; do
    [[ -e $PREFIX/$file ]] || fail "not installed: $file"
done
cmp -s "$SRC/udev/70-kesh-keyboard.rules" "$PREFIX/lib/udev/rules.d/70-kesh-keyboard.rules" ||
    fail "the installed udev rule is not the shipped one"
diff <(ls "$BUILD/bin/KeshKBRES") <(ls "$PREFIX/share/kesh-vuzuvuvudor/KeshKBRES") >/dev/null ||
    fail "the installed KeshKBRES bundle differs from the built one"

# Each icon is a PNG of the size its folder names.
for side in 16 24 32 48 64 128 256; do
    icon=$PREFIX/share/icons/hicolor/${side}x$side/apps/$APPID.png
    if [[ ! -f $icon ]]; then
        fail "no ${side}x$side icon"
        continue
    fi
    read -r -a header < <(od -An -tu1 -N24 "$icon" | tr '\n' ' ')
    width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
    height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
    [[ ${header[1]} == 80 && ${header[2]} == 78 && ${header[3]} == 71 ]] || fail "$icon is not a PNG"
    [[ $width == "$side" && $height == "$side" ]] || fail "$icon is ${width}x$height"
done

desktop-file-validate "$PREFIX/share/applications/$APPID.desktop" || fail "the desktop entry does not validate"
grep -qx "Icon=$APPID" "$PREFIX/share/applications/$APPID.desktop" || fail "the desktop entry names another icon"
# The id is the program's own name, as its windows' class is, rather than a
# reverse domain name the project does not own; the check of that is a
# warning only, and is let through.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$PREFIX/share/metainfo/$APPID.metainfo.xml" >"$TMP/metainfo.log" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$TMP/metainfo.log")"

# The programs find the library that was installed with them, through a
# path relative to themselves.
for program in kesh-vuzuvuvudor kesh-kbsim; do
    runpath=$(readelf -d "$PREFIX/bin/$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [[ $runpath == "\$ORIGIN/../$LIBDIR" ]] || fail "$program searches for its library in '$runpath'"
    library=$(env -u LD_LIBRARY_PATH ldd "$PREFIX/bin/$program" | sed -n 's/.*libKeshKBHWI[^ ]* => \([^ ]*\) .*/\1/p')
    [[ -n $library && $(realpath "$library") == "$PREFIX/$LIBDIR/"* ]] ||
        fail "$program takes libKeshKBHWI from '$library'"
done

# The installed program on a display of its own, with the installed
# simulated keyboard, until its main window is mapped.
mkdir -m 700 "$TMP/runtime" "$TMP/home" "$TMP/sim"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$TMP/display" >"$TMP/xvfb.log" 2>&1 &
PIDS+=($!)
"$PREFIX/bin/kesh-kbsim" --model Tullo --dir "$TMP/sim" >"$TMP/kbsim.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 200); do
    [[ -s $TMP/display ]] && compgen -G "$TMP/sim/hid#*" >/dev/null && break
    sleep 0.05
done
DISPLAY=:$(head -n1 "$TMP/display")
[[ $DISPLAY != : ]] || fail "Xvfb did not start: $(cat "$TMP/xvfb.log")"
compgen -G "$TMP/sim/hid#*" >/dev/null || fail "the installed kesh-kbsim did not start: $(cat "$TMP/kbsim.log")"
# The main window, not a message box that carries the program's name too.
main_window_mapped() {
    local id info
    for id in $(xwininfo -display "$DISPLAY" -root -children 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "Kesh Vuzuvuvudor Software".*/\1/p'); do
        info=$(xwininfo -display "$DISPLAY" -id "$id" 2>/dev/null)
        grep -q "Map State: IsViewable" <<<"$info" && (($(sed -n 's/^ *Width: //p' <<<"$info") > 600)) && return 0
    done
    return 1
}
if ((failures == 0)); then
    env -u LD_LIBRARY_PATH DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb KESHKB_SIM_DIR="$TMP/sim" \
        XDG_RUNTIME_DIR="$TMP/runtime" HOME="$TMP/home" "$PREFIX/bin/kesh-vuzuvuvudor" >"$TMP/program.log" 2>&1 &
    program=$!
    PIDS+=("$program")
    mapped=
    deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        if main_window_mapped; then
            mapped=1
            break
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n $mapped ]] ||
        fail "the installed program's main window was not mapped; its output: $(cat "$TMP/program.log")
windows: $(xwininfo -display "$DISPLAY" -root -children 2>&1)"
fi

exit $((failures > 0))
