#!/usr/bin/env bash
# Makes the Debian package in a scratch folder, under umask 077, and checks
# that it carries the installed files in Debian's forms, every one root's
# and 0755 or 0644 whatever the umask; that Debian's own checker, lintian,
# finds no error and nothing to warn about in it; that it depends on the
# package of every shared library the program links, as the dynamic loader
# resolves them on this machine; that its Homepage field gives the homepage
# and its changelog this version.
#
# check_package.sh BUILD_DIR VERSION HOMEPAGE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/need_tool.sh"

build="$1"
version="$2"
homepage="$3"
# CPack asks file which files are programs, and dpkg-shlibdeps what they link.
need_tool file file
need_tool dpkg-shlibdeps dpkg-dev
need_tool lintian lintian
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

log="$(umask 077 && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" 2>&1)" || {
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

doc=usr/share/doc/bubble-shooter
contents="$(dpkg-deb -c "$deb")"
for file in usr/games/bubble-shooter usr/share/applications/org.example.bubble_shooter.desktop \
            usr/share/metainfo/org.example.bubble_shooter.metainfo.xml usr/share/man/man6/bubble-shooter.6.gz \
            $doc/copyright $doc/changelog.gz $doc/NEWS.gz $doc/README.md.gz \
            usr/share/icons/hicolor/48x48/apps/bubble-shooter.png; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks $file"
done
# The plain install's forms, which the Debian ones replace.
for file in usr/share/man/man6/bubble-shooter.6 $doc/LICENSE $doc/NEWS $doc/README.md; do
    ! grep -q " \./$file\$" <<<"$contents" || fail "the package carries $file"
done
# "MODE OWNER/GROUP SIZE DATE TIME ./PATH"
while read -r mode owner path; do
    case "$mode" in
        d*) want=drwxr-xr-x ;;
        *) [ "$path" = ./usr/games/bubble-shooter ] && want=-rwxr-xr-x || want=-rw-r--r-- ;;
    esac
    [ "$mode" = "$want" ] || fail "$path is $mode, not $want"
    [ "$owner" = root/root ] || fail "$path belongs to $owner, not root/root"
done < <(awk '{ print $1, $2, $6 }' <<<"$contents")
top="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$doc/changelog.gz" | zcat | head -n 1)"
[[ "$top" == "bubble-shooter ($version) "* ]] || fail "the package's changelog begins with '$top', not $version"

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
