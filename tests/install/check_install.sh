#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as a package would, and checks
# what a desktop gets from it: exactly the files listed here, a valid desktop
# entry that names the installed program and icon and the window's WM_CLASS,
# AppStream metadata that a software centre takes, icons of the sizes their
# folders claim, a manual page in section 6 that renders without warnings,
# a changelog and metadata that name this version, and the metadata and the
# manual page giving the homepage.
#
# check_install.sh BUILD_DIR VERSION HOMEPAGE
set -uo pipefail

build="$1"
version="$2"
homepage="$3"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

icon_sizes=(16 22 24 32 48 64 128 256)
app_id=org.example.bubble_shooter
expected=(
    usr/games/bubble-shooter
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/man/man6/bubble-shooter.6.gz
    usr/share/doc/bubble-shooter/copyright
    usr/share/doc/bubble-shooter/changelog.gz
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/bubble-shooter.png")
done

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null || {
    echo "FAIL: cmake --install" >&2
    exit 1
}

# Nothing missing, nothing extra: a stray install rule would ship in the package.
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) \
             <(cd "$dest" && find . ! -type d | sed 's|^\./||' | sort) >&2; then
    fail "the installed files (+) differ from the expected ones (-)"
fi
[ -x "$dest/usr/games/bubble-shooter" ] || fail "usr/games/bubble-shooter is not executable"

entry="$dest/usr/share/applications/$app_id.desktop"
if [ -f "$entry" ]; then
    report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate rejects the entry"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    # The entry's Exec and its actions' each start an installed program.
    while read -r exec_name; do
        [ -x "$dest/usr/games/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    action="$(sed -n '/^\[Desktop Action marks\]$/,/^\[/p' "$entry")"
    grep -qx 'Name=Play with colour marks' <<<"$action" && grep -qx 'Exec=bubble-shooter --marks' <<<"$action" \
        || fail "no desktop action \"Play with colour marks\" that starts bubble-shooter --marks"
    icon_name="$(sed -n 's/^Icon=//p' "$entry")"
    [ -f "$dest/usr/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "Icon=$icon_name is not an installed icon"
    grep -qx 'Categories=\(.*;\)\?Game;.*' "$entry" || fail "the entry is not in the Game category"
    # What the window sets as its WM_CLASS class (the end-to-end tests look).
    grep -qx 'StartupWMClass=Bubble-shooter' "$entry" || fail "StartupWMClass is not Bubble-shooter"
fi

# The metadata alone, then with the tree it describes: the desktop entry it
# launches and the icon. Notes may stay; warnings and errors fail.
metainfo="$dest/usr/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    for check in "validate --no-net $metainfo" "validate-tree --no-net $dest"; do
        # shellcheck disable=SC2086
        report="$(appstreamcli $check 2>&1)" || fail "appstreamcli $check: $report"
        ! grep -q '^ *[EW]:' <<<"$report" || fail "appstreamcli $check: $report"
    done
    release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
    [ "$release" = "$version" ] || fail "the metadata's latest release is '$release', not $version"
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metadata does not give the homepage $homepage"
fi

changelog="$dest/usr/share/doc/bubble-shooter/changelog.gz"
if [ -f "$changelog" ]; then
    top="$(zcat "$changelog" | head -n 1)"
    [[ "$top" == "bubble-shooter ($version) "* ]] || fail "the changelog's latest entry is '$top', not $version"
fi

# An icon's width and height are the two big-endian words after the PNG
# signature and the IHDR chunk's length and type.
for size in "${icon_sizes[@]}"; do
    icon="$dest/usr/share/icons/hicolor/${size}x${size}/apps/bubble-shooter.png"
    [ -f "$icon" ] || continue
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    read -r width height < <(od -An -j16 -N8 -tu1 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "${size}x${size} icon is $width x $height"
done

page="$dest/usr/share/man/man6/bubble-shooter.6.gz"
if [ -f "$page" ]; then
    export LC_ALL=C.UTF-8 MANWIDTH=80
    warnings="$(man --warnings -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
    text="$(man -l "$page" 2>/dev/null)"
    [ "$(head -n 1 <<<"$text" | awk '{ print $1 }')" = "BUBBLE-SHOOTER(6)" ] || fail "the manual page is not bubble-shooter(6)"
    grep -q "bubble-shooter $version" <<<"$(tail -n 1 <<<"$text")" || fail "the manual page does not name version $version"
    grep -qF "$homepage" <<<"$text" || fail "the manual page does not give the homepage $homepage"
fi

exit $status
