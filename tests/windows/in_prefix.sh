#!/bin/sh
# Runs a program of the Windows build under Wine in the build's own prefix,
# as the tests' emulator: in_prefix.sh PREFIX WINE WINESERVER PROGRAM [ARG]...
# The prefix is made first, once, under a lock: Wine processes that start
# together in a prefix not yet made race to make it, and one of them can
# fail ("chdir to /tmp/wine-…/server-…: No such file or directory").
set -eu
prefix="$1" wine="$2" wineserver="$3"
shift 3
export WINEPREFIX="$prefix" WINEDEBUG=fixme-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ ! -f "$prefix/made" ]; then
    (
        flock 9
        if [ ! -f "$prefix/made" ]; then
            rm -rf "$prefix"
            env -u DISPLAY "$wine" wineboot --init >/dev/null 2>&1
            "$wineserver" -w
            touch "$prefix/made"
        fi
    ) 9>"$prefix.lock"
fi
exec "$wine" "$@"
