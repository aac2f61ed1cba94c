#!/usr/bin/env bash
# Makes the Debian package in a scratch folder and checks that it carries
# the installed files, that Debian's own checker, lintian, finds no error
# and nothing to warn about in it, and that it depends on the package of
# every shared library the program links, as the dynamic loader resolves
# them on this machine; and that its Homepage field gives the homepage.
#
# check_package.sh BUILD_DIR HOMEPAGE
set -uo pipefail

build="$1"
homepage="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

log="$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" 2>&1)" || {
    echo "$log" >&2
    echo "FAIL: cpack" >&2
    exit 1
}
debs=("$out"/bubble-shooter_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || {
    echo "FAIL: no bubble-shooter_*.deb in $out" >&2
    exit 1
}

contents="$(dpkg-deb -c "$deb")"
for file in usr/games/bubble-shooter usr/share/applications/org.example.bubble_shooter.desktop \
            usr/share/metainfo/org.example.bubble_shooter.metainfo.xml usr/share/man/man6/bubble-shooter.6.gz \
            usr/share/doc/bubble-shooter/copyright usr/share/doc/bubble-shooter/changelog.gz \
            usr/share/icons/hicolor/48x48/apps/bubble-shooter.png; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks $file"
done

field="$(dpkg-deb -f "$deb" Homepage)"
[ "$field" = "$homepage" ] || fail "the package's Homepage is '$field', not $homepage"

# Its notes (I:) and pedantic ones (P:) are shown but let pass. It says on
# standard error that it should not run as root; the tests may.
verdict="$(lintian --display-info --pedantic "$deb" 2>/dev/null)" || fail "lintian failed: $verdict"
[ -z "$verdict" ] || echo "lintian: $verdict"
! grep -q '^[EW]:' <<<"$verdict" || fail "lintian has errors or warnings"

# Each package named in Depends, alternatives included, one a line.
depends="$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | awk '{ print $1 }')"
while read -r soname; do
    # "pkg:arch, other:arch: /path", a line for each path that ends so
    owners="$(dpkg -S "*/$soname" 2>/dev/null | sed 's|: /.*||' | tr ',' '\n' | sed 's/:.*//; s/ //g' | sort -u)"
    [ -n "$owners" ] || {
        fail "no Debian package provides $soname"
        continue
    }
    grep -qxF -f <(echo "$owners") <<<"$depends" || fail "Depends names none of $(echo $owners) for $soname"
done < <(readelf -d "$build/bubble-shooter" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

exit $status
