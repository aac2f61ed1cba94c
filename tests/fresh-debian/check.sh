#!/usr/bin/env bash
# The README's commands on a fresh Debian, as a new user meets them: a system
# test of the whole repository, run as scripts/fresh-debian.
#
#   tests/fresh-debian/check.sh [--release CODENAME] [--hold-lock SECONDS] [--keep] [--dir PARENT]
#
# Makes a minimal Debian of the release named (default: this machine's own,
# from /etc/os-release) with debootstrap, from the package sources that apt
# uses on this machine, brings it up to date from RELEASE-updates and
# RELEASE-security, enters it with chroot (system.sh) and there, in a fresh
# clone of this repository's HEAD, as root with no sudo and no display, runs
# the steps of steps.sh:
#   1. scripts/play must say that there is no display and offer a way that
#      works from here;
#   2. that way, xvfb-run ... scripts/play: the game's window must come, and
#      the game end with status 0 on "q" (drive-game.sh, with xdotool, which
#      the check installs for itself);
#   3. with the build's packages alone, as a packager builds: a build without
#      GoogleTest must leave the tests out, say so, and build; one with
#      -DBUBBLE_TESTS=ON must stop; a cross build for Linux must build;
#   4. scripts/package --install must install the package, whose game then
#      runs as in 2, and apt-get remove take it away again;
#   5. scripts/package --windows must make the game's zip for Windows, a
#      64-bit Windows program in it that needs no DLL but Windows' own;
#   6. scripts/package --web must make the page's zip, within 400 KiB
#      gzipped, and scripts/play --web serve the page on 127.0.0.1;
#   7. scripts/test must pass (the page's tests in headless Chromium among them);
#   8. the end-to-end tests must pass against the game the package installs
#      (scripts/package --install, scripts/test-installed);
#   9. with the package manager's lock held throughout (hold-package-lock.pl),
#      installing must give up after PACKAGE_LOCK_WAIT seconds with an error
#      that names the holder.
#
# --release CODENAME   the Debian release to make: bookworm and trixie are the
#                      ones the README's commands are checked on.
# --hold-lock SECONDS  holds the package manager's lock, as apt takes it, for
#                      the first SECONDS of the first command's package
#                      installation, as the unattended upgrades after boot do:
#                      the installation must wait for it and then go on.
# --keep               leaves the fresh system in its folder, unmounted.
# --dir PARENT         makes the system in a new folder under PARENT
#                      (default /var/tmp; it must allow device files).
# What each step prints goes to build-fresh-debian/RELEASE.log.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/common.sh
source "$HERE/../../scripts/common.sh"
# shellcheck source=tests/fresh-debian/system.sh
source "$HERE/system.sh"
# shellcheck source=tests/fresh-debian/steps.sh
source "$HERE/steps.sh"

usage() { die "usage: scripts/fresh-debian [--release CODENAME] [--hold-lock SECONDS] [--keep] [--dir PARENT]"; }

say() { echo "$*" | tee -a "$LOG"; }

STEPS=9
NUMBER=0
FAILED=()
STEP=""
# step TITLE FUNCTION: runs the function, whose output goes to the log and,
# when it fails, its last lines to the terminal too. It runs apart and is
# waited for, so that an interrupt ends the check at once.
step() {
    local title="$1" check="$2" start=$SECONDS status=0 out="$WORK/step.out"
    NUMBER=$((NUMBER + 1))
    say "==> [$NUMBER/$STEPS] $title"
    : >"$out"
    "$check" >"$out" 2>&1 &
    STEP=$!
    wait "$STEP" || status=$?
    STEP=""
    cat "$out" >>"$LOG"
    local took=$((SECONDS - start))
    if [ $status -eq 0 ]; then
        grep '^[|] ' "$out" | sed 's/^[|]/   /' | tee -a "$LOG" || true
        say "    passed ($took s)"
    else
        say "    FAILED ($took s); its last lines:"
        tail -n 40 "$out" | sed 's/^/    /' | tee -a "$LOG"
        FAILED+=("$NUMBER")
    fi
    end_processes_inside
}

# shellcheck disable=SC2317 # run by the EXIT trap
finish() {
    local status=$?
    trap - EXIT INT TERM
    [ -z "$STEP" ] || kill "$STEP" 2>/dev/null || true
    stop_holder
    end_processes_inside
    if ! unmount_system; then
        status=1
    elif [ -n "$KEEP" ]; then
        say "The fresh system is kept in $R"
    else
        rm -rf --one-file-system "$WORK"
    fi
    local took=$((SECONDS - BEGAN)) verdict
    if [ -n "$INTERRUPTED" ]; then
        verdict="interrupted${STEP:+ in step $NUMBER}"
    elif [ ${#FAILED[@]} -gt 0 ]; then
        verdict="FAILED (step ${FAILED[*]})"
    elif [ $status -ne 0 ]; then
        verdict="FAILED (setting up)"
    else
        verdict=passed
    fi
    local time="$((took / 60)) min $((took % 60)) s"
    if [ "$verdict" = passed ]; then
        say "fresh-debian ($RELEASE): passed in $time"
    else
        say "fresh-debian ($RELEASE): $verdict after $time; what each step printed: $LOG"
        [ $status -ne 0 ] || status=1
    fi
    exit $status
}

main() {
    RELEASE="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    HOLD=0
    KEEP=""
    local parent=/var/tmp
    while [ $# -gt 0 ]; do
        case "$1" in
            --release) [[ "${2:-}" =~ ^[a-z]+$ ]] || usage; RELEASE="$2"; shift 2 ;;
            --hold-lock) [[ "${2:-}" =~ ^[0-9]+$ ]] || usage; HOLD="$2"; shift 2 ;;
            --keep) KEEP=yes; shift ;;
            --dir) [ -n "${2:-}" ] || usage; parent="$2"; shift 2 ;;
            *) usage ;;
        esac
    done
    [ -n "$RELEASE" ] || die "this machine's /etc/os-release names no release: give one with --release"
    [ "$(id -u)" -eq 0 ] || die "this check needs root (debootstrap, mount, chroot): run it as root"
    command -v git >/dev/null || die "git not found: the check clones this repository"

    BEGAN=$SECONDS
    INTERRUPTED=""
    mkdir -p "$ROOT/build-fresh-debian"
    LOG="$ROOT/build-fresh-debian/$RELEASE.log"
    : >"$LOG"
    find_archives
    need_packages debootstrap
    mkdir -p "$parent"
    WORK="$(realpath "$(mktemp -d "$parent/fresh-debian.XXXXXX")")"
    R="$WORK/root"
    set_inside
    trap finish EXIT
    trap 'INTERRUPTED=yes; exit 130' INT
    trap 'INTERRUPTED=yes; exit 143' TERM

    say "Making a fresh Debian $RELEASE (minimal base) in $R from $MAIN_URI (log: $LOG)"
    make_system
    say "Bringing it up to date from $RELEASE, $RELEASE-updates and $RELEASE-security"
    update_system >>"$LOG" 2>&1 || die "bringing the fresh system up to date failed: $LOG"

    local commit
    commit="$(git -C "$ROOT" rev-parse --short HEAD)"
    say "Cloning this repository ($commit) into /root/bubble-shooter"
    [ -z "$(git -C "$ROOT" status --porcelain)" ] || say "  (uncommitted changes in $ROOT are not in the clone)"
    git -c safe.directory='*' clone --quiet --no-hardlinks "$ROOT" "$R/root/bubble-shooter" >>"$LOG" 2>&1 \
        || die "cloning $ROOT failed"
    copy_helpers

    step "scripts/play with no display" play_without_display
    step "the way it offers: the game on a virtual display, ended with q" play_on_virtual_display
    step "a packager's builds: without GoogleTest, and a cross build" packager_builds
    step "scripts/package --install, the installed game, apt-get remove" install_package
    step "scripts/package --windows: the zip, its program Windows' alone" package_for_windows
    step "scripts/package --web: the page's zip; scripts/play --web serves it" package_for_web
    step "scripts/test" run_tests
    step "the end-to-end tests of the installed package" test_installed
    step "a package manager that stays busy: installing gives up after 5 s" busy_for_good
    [ ${#FAILED[@]} -eq 0 ]
}

# The whole file is read before main runs: it and the files it sources may
# change under a check of several minutes (a checkout, a pull).
main "$@"; exit
