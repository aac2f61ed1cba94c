# shellcheck shell=bash
# Sourced by the install checks, after they have said what tools they need:
# installs the build in $build into a scratch DESTDIR, $dest, removed at
# exit, as a distribution would, at the prefix and in the games folder the
# build was configured with; `fail WHY` marks the check failed in $status
# and lets it go on, so that one run names every fault. Sets, relative to
# $dest: $games, the folder of the game, and $share, the prefix's share/;
# and $license, ON or OFF: whether the build installs LICENSE.
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
prefix="$(cache_value CMAKE_INSTALL_PREFIX)"
games="$(cache_value BUBBLE_INSTALL_GAMESDIR)"
license="$(cache_value BUBBLE_INSTALL_LICENSE)"
[ -n "$prefix" ] && [ -n "$games" ] && [ -n "$license" ] || {
    echo "FAIL: $build/CMakeCache.txt gives no install prefix, games folder or LICENSE option" >&2
    exit 1
}
# A folder CMake installs to is the prefix's unless it is absolute.
[[ "$games" == /* ]] || games="$prefix/$games"
games="${games#/}"
share="${prefix#/}/share"
share="${share#/}"
DESTDIR="$dest" cmake --install "$build" >/dev/null || {
    echo "FAIL: cmake --install" >&2
    exit 1
}
