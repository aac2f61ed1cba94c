#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as a distribution would, at the
# prefix and in the games folder the build was configured with, and checks
# what a desktop gets from it: exactly the files listed here (LICENSE among
# them unless the build leaves it out), plain
# (nothing compressed, no Debian-only file), a desktop entry that names the
# installed program and icon and the window's WM_CLASS, icons of the sizes
# their folders claim, a manual page in section 6 that renders without
# warnings, NEWS, a changelog and metadata that name this version with one
# date, and the metadata and the manual page giving the homepage. The
# desktop's validators are check_desktop_files.sh's.
#
# check_install.sh BUILD_DIR SOURCE_DIR VERSION HOMEPAGE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/need_tool.sh"

build="$1"
source_dir="$2"
version="$3"
homepage="$4"
need_tool man man-db
source "$(dirname "${BASH_SOURCE[0]}")/scratch_install.sh"

icon_sizes=(16 22 24 32 48 64 128 256)
app_id=org.example.bubble_shooter
doc=$share/doc/bubble-shooter
documents=(README.md NEWS)
[ "$license" = OFF ] || documents+=(LICENSE)
expected=(
    $games/bubble-shooter
    $share/applications/$app_id.desktop
    $share/metainfo/$app_id.metainfo.xml
    $share/man/man6/bubble-shooter.6
)
for file in "${documents[@]}"; do
    expected+=("$doc/$file")
done
for size in "${icon_sizes[@]}"; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/bubble-shooter.png")
done

# Nothing missing, nothing extra: a stray install rule would ship in the package.
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) \
             <(cd "$dest" && find . ! -type d | sed 's|^\./||' | sort) >&2; then
    fail "the installed files (+) differ from the expected ones (-)"
fi
[ -x "$dest/$games/bubble-shooter" ] || fail "$games/bubble-shooter is not executable"
for file in "${documents[@]}"; do
    cmp -s "$source_dir/$file" "$dest/$doc/$file" || fail "$doc/$file is not the source's $file"
done

entry="$dest/$share/applications/$app_id.desktop"
if [ -f "$entry" ]; then
    # The entry's Exec and its actions' each start an installed program.
    while read -r exec_name; do
        [ -x "$dest/$games/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    action="$(sed -n '/^\[Desktop Action marks\]$/,/^\[/p' "$entry")"
    grep -qx 'Name=Play with colour marks' <<<"$action" && grep -qx 'Exec=bubble-shooter --marks' <<<"$action" \
        || fail "no desktop action \"Play with colour marks\" that starts bubble-shooter --marks"
    icon_name="$(sed -n 's/^Icon=//p' "$entry")"
    [ -f "$dest/$share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "Icon=$icon_name is not an installed icon"
    grep -qx 'Categories=\(.*;\)\?Game;.*' "$entry" || fail "the entry is not in the Game category"
    # What the window sets as its WM_CLASS class (the end-to-end tests look).
    grep -qx 'StartupWMClass=Bubble-shooter' "$entry" || fail "StartupWMClass is not Bubble-shooter"
fi

# One release, one version and one date: the metadata's latest release, the
# Debian changelog's latest entry (which the package carries) and NEWS's
# first heading.
metainfo="$dest/$share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    read -r release date < <(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
    [ "${release:-}" = "$version" ] || fail "the metadata's latest release is '${release:-}', not $version"
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metadata does not give the homepage $homepage"
    top="$(head -n 1 "$source_dir/data/changelog")"
    [[ "$top" == "bubble-shooter ($version) "* ]] || fail "the changelog's latest entry is '$top', not $version"
    signed="$(grep -m 1 '^ -- ' "$source_dir/data/changelog" | sed 's/.*>  //')"
    [ "$(date -u -d "$signed" +%F 2>/dev/null)" = "${date:-}" ] \
        || fail "the changelog's latest entry is dated '$signed', the metadata's release ${date:-}"
    news="$(head -n 1 "$dest/$doc/NEWS" 2>/dev/null)"
    [ "$news" = "Bubble Shooter $version, $(LC_ALL=C date -u -d "${date:-}" '+%-d %B %Y' 2>/dev/null)" ] \
        || fail "NEWS begins with '$news', not version $version of ${date:-}"
fi

# An icon's width and height are the two big-endian words after the PNG
# signature and the IHDR chunk's length and type.
for size in "${icon_sizes[@]}"; do
    icon="$dest/$share/icons/hicolor/${size}x${size}/apps/bubble-shooter.png"
    [ -f "$icon" ] || continue
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    read -r width height < <(od -An -j16 -N8 -tu1 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "${size}x${size} icon is $width x $height"
done

page="$dest/$share/man/man6/bubble-shooter.6"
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
