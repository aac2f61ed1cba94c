# shellcheck shell=bash
# Sourced by the install checks, after they have said what tools they need:
# installs the build in $build into a scratch DESTDIR, $dest, removed at
# exit, as a distribution would; `fail WHY` marks the check failed in
# $status and lets it go on, so that one run names every fault.
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null || {
    echo "FAIL: cmake --install" >&2
    exit 1
}
