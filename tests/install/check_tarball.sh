#!/usr/bin/env bash
# The release's source tarball: scripts/package --source, run in two clones
# of the last commit at different paths, under umask 022 and 077 and in two
# time zones, must give the same bytes, named bubble-shooter-VERSION.tar.gz,
# without the files that .gitattributes leaves out (the CI's, git's own);
# unpacked where there is no .git, it must configure as a distribution
# configures it (no packaging tests), build, and pass its own tests, with
# nothing to fetch.
#
# check_tarball.sh SOURCE_DIR VERSION
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/need_tool.sh"

source_dir="$1"
version="$2"
need_tool git git
need_tool gzip gzip
[ -e "$source_dir/.git" ] || cannot_run "$source_dir is no git clone, and the tarball is made from a commit"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
name="bubble-shooter-$version"
# As many as the test claims of ctest (PROCESSORS).
jobs=4

commit="$(git -C "$source_dir" rev-parse HEAD)" || exit 1
tarballs=()
for clone in "$work/a" "$work/elsewhere/b"; do
    case "$clone" in
        */a) umask=022 tz=UTC ;;
        *) umask=077 tz=Pacific/Kiritimati ;;
    esac
    (umask $umask && git clone -q --shared --no-checkout "$source_dir" "$clone" && git -C "$clone" checkout -q --detach "$commit") \
        || { echo "FAIL: cloning $source_dir" >&2; exit 1; }
    tarball="$(cd "$clone" && umask $umask && TZ=$tz scripts/package --source 2>/dev/null)" \
        || { echo "FAIL: scripts/package --source in $clone" >&2; exit 1; }
    [ "$(basename "$tarball")" = "$name.tar.gz" ] || { echo "FAIL: the tarball is $tarball, not $name.tar.gz" >&2; exit 1; }
    tarballs+=("$tarball")
done
cmp "${tarballs[@]}" || { echo "FAIL: two clones of $commit give different tarballs" >&2; exit 1; }

mkdir "$work/unpacked"
tar -xzf "${tarballs[0]}" -C "$work/unpacked" || { echo "FAIL: unpacking the tarball" >&2; exit 1; }
tree="$work/unpacked/$name"
[ -f "$tree/CMakeLists.txt" ] || { echo "FAIL: the tarball has no $name/CMakeLists.txt" >&2; exit 1; }
for left_out in .git .ci .gitignore .gitattributes; do
    [ ! -e "$tree/$left_out" ] || { echo "FAIL: the tarball has $left_out" >&2; exit 1; }
done
rm -rf "$work/a" "$work/elsewhere"

echo "Building $name from the tarball, with no .git"
cmake -S "$tree" -B "$work/build" -G Ninja -DBUBBLE_PACKAGING_TESTS=OFF >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log" >&2; echo "FAIL: configuring the tarball's tree" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 \
    || { tail -n 50 "$work/build.log" >&2; echo "FAIL: building the tarball's tree" >&2; exit 1; }
# Its own game, whatever game the tests around it were told of.
env -u BUBBLE_SHOOTER_PROGRAM ctest --test-dir "$work/build" -j "$jobs" --output-on-failure >"$work/test.log" 2>&1 \
    || { cat "$work/test.log" >&2; echo "FAIL: the tarball's tests" >&2; exit 1; }
grep -E '^[0-9]+% tests passed' "$work/test.log"
