# shellcheck shell=bash
# Sourced by the install, package and tarball checks. cannot_run WHY ends
# the check as skipped (status 77, which CTest reports as a skip), or as
# failed with BUBBLE_REQUIRE_TEST_TOOLS=1, which scripts/test sets since it
# installs every tool; need_tool PROGRAM PACKAGE does so when PROGRAM is
# not on PATH.
cannot_run() {
    if [ "${BUBBLE_REQUIRE_TEST_TOOLS:-}" = 1 ]; then
        echo "FAIL: $1" >&2
        exit 1
    fi
    echo "SKIP: $1"
    exit 77
}

need_tool() {
    command -v "$1" >/dev/null || cannot_run "needs $1 (Debian package $2), which is not on PATH"
}
