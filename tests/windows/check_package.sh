#!/usr/bin/env bash
# What scripts/package --windows hands out, checked as a player gets it:
#   check_package.sh notices ROOT GAME_BUILD FREEGLUT_BUILD
#     every copyright line of every freeglut file the linker's map shows
#     compiled into the program, and winpthreads' as Debian gives it, stands
#     in a licence file of the zip;
#   check_package.sh installer ROOT WINE WINESERVER READ_SHORTCUT_EXE
#     the installer, run with /S under Wine in a prefix of its own, puts the
#     files and two Start-menu entries where Windows keeps a user's, lists an
#     uninstaller, and the installed game starts from there; its uninstaller,
#     with /S, leaves nothing of it behind.
# Each makes the package first, with the command a builder runs.
set -euo pipefail
mode="$1" root="$2"
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
# The prefix's Wine session ends before its folder goes.
cleanup() {
    [ ! -d "$work/prefix" ] || WINEPREFIX="$work/prefix" "${wineserver:-true}" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
zip="$("$root/scripts/package" --windows | tail -n 1)"
[ -f "$zip" ] || fail "scripts/package --windows printed no zip ($zip)"
setup="${zip%.zip}-setup.exe"
[ -f "$setup" ] || fail "no installer beside the zip: $setup"

notices() {
    local game_build="$1" freeglut_build="$2"
    (cd "$work" && unzip -q "$zip")
    local licences
    licences="$(cat "$work"/*/LICENSE*.txt | tr -d '\r')"
    # The freeglut objects in the program, then the files each was compiled
    # from, as ninja recorded them.
    local members
    members="$(grep -oE 'libglut\.a\([^)]+\)' "$game_build/bubble-shooter.map" | sed 's/.*(\(.*\))/\1/' | sort -u)"
    [ -n "$members" ] || fail "the map shows no freeglut objects"
    local source
    source="$(find "$root/build-windows/freeglut/source" -mindepth 1 -maxdepth 1 -type d -name 'freeglut-*' | head -n 1)"
    local files
    files="$(ninja -C "$freeglut_build" -t deps | awk -v members="$members" '
        BEGIN { n = split(members, m, "\n"); for (i = 1; i <= n; ++i) want[m[i]] = 1 }
        /^[^ ]/ { o = $1; sub(/:$/, "", o); sub(/.*\//, "", o); keep = o in want; next }
        keep && /\/freeglut-[^\/]*\// { sub(/^ */, ""); sub(/.*\/freeglut-[^\/]*\//, ""); print }' | sort -u)"
    local file line checked=0
    while read -r file; do
        while IFS= read -r line; do
            line="$(sed 's/^[ \t/*]*//; s/[ \t]*$//' <<<"$line")"
            grep -qF -- "$line" <<<"$licences" || fail "$file: '$line' is in no licence file of the zip"
            checked=$((checked + 1))
        done < <(grep -iE 'copyright[^a-z]*(\(c\)|[0-9])' "$source/$file" || true)
    done <<<"$files"
    [ "$checked" -gt 0 ] || fail "no copyright line found in the linked freeglut files"
    grep -q 'libwinpthread' "$game_build/bubble-shooter.map" || fail "the map shows no winpthreads"
    local winpthreads
    winpthreads="$(sed -n '/^Files: mingw-w64-libraries\/winpthreads\/\*$/,/^License/p' \
        /usr/share/doc/mingw-w64-x86-64-dev/copyright | sed -n 's/^Copyright: //p')"
    [ -n "$winpthreads" ] && grep -qF -- "$winpthreads" <<<"$licences" \
        || fail "winpthreads' copyright ($winpthreads) is in no licence file of the zip"
    echo "the zip carries all $checked copyright lines of the linked freeglut files, and winpthreads'"
}

installer() {
    local wine="$1" read_shortcut="$3"
    wineserver="$2"
    export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    # No window opens: the whole run is silent, and needs no display.
    local run=(env -u DISPLAY "$wine")
    "${run[@]}" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
    "${run[@]}" "$setup" /S || fail "the silent install ended with status $?"
    "$wineserver" -w
    local users="$WINEPREFIX/drive_c/users/$(id -un)"
    local dir="$users/AppData/Local/Programs/Bubble Shooter"
    local menu="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    local windir='C:\users\'"$(id -un)"'\AppData\Local\Programs\Bubble Shooter'
    local file
    for file in bubble-shooter.exe README.txt LICENSE.txt LICENSE-freeglut.txt LICENSE-mingw-w64.txt uninstall.exe; do
        [ -f "$dir/$file" ] || fail "not installed: $dir/$file"
    done
    cmp -s "$dir/bubble-shooter.exe" <(unzip -p "$zip" '*/bubble-shooter.exe') || fail "the installed program is not the zip's"
    local entry args
    for entry in "Bubble Shooter|" "Bubble Shooter (colour marks)|--marks"; do
        args="${entry#*|}"
        entry="${entry%|*}"
        [ -f "$menu/$entry.lnk" ] || fail "no Start-menu entry \"$entry\""
        local read
        read="$("${run[@]}" "$read_shortcut" "C:\\users\\$(id -un)\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\$entry.lnk" | tr -d '\r')"
        [ "$read" = "$(printf '%s\n%s' "$windir\\bubble-shooter.exe" "$args")" ] || fail "\"$entry\" starts: $read"
    done
    local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\bubble-shooter'
    "${run[@]}" reg query "$key" /v DisplayName 2>/dev/null | grep -q 'Bubble Shooter' || fail "no uninstaller listed"
    "${run[@]}" reg query "$key" /v UninstallString 2>/dev/null | grep -qF "$windir\\uninstall.exe" \
        || fail "the listed uninstaller is not the installed one"
    local version
    version="$("${run[@]}" "$windir\\bubble-shooter.exe" --version | tr -d '\r')"
    [[ "$version" == "bubble-shooter "* ]] || fail "the installed game answered --version with: $version"
    "${run[@]}" "$windir\\uninstall.exe" /S || fail "the silent uninstall ended with status $?"
    "$wineserver" -w
    [ ! -e "$dir" ] || fail "left behind: $(find "$dir")"
    [ ! -e "$menu/Bubble Shooter.lnk" ] && [ ! -e "$menu/Bubble Shooter (colour marks).lnk" ] \
        || fail "Start-menu entries left behind"
    if "${run[@]}" reg query "$key" >/dev/null 2>&1; then fail "the uninstaller is still listed"; fi
    echo "installed, started ($version) and uninstalled silently"
}

case "$mode" in
    notices) notices "$@" ;;
    installer) installer "$@" ;;
    *) fail "unknown check: $mode" ;;
esac
