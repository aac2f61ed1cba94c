# Shared by the project's scripts: where things are, and installing the
# Debian packages that are missing. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

die() {
    echo "error: $*" >&2
    exit 1
}

# How long installing waits for another package manager to finish: the
# unattended upgrades that Debian and Ubuntu desktops run after boot hold its
# lock for minutes. PACKAGE_LOCK_WAIT=SECONDS changes it.
PACKAGE_LOCK_WAIT="${PACKAGE_LOCK_WAIT:-300}"

# The process that holds FILE locked the way apt and dpkg lock theirs (fcntl
# record locks, listed in /proc/locks), as "process PID (command line)";
# nothing when none does. The lock is found by the file's inode alone, since
# the device number that stat shows differs from the kernel's on some file
# systems (btrfs subvolumes).
lock_holder() {
    local file="$1" inode pid what
    [ -e "$file" ] && [ -r /proc/locks ] || return 0
    inode="$(stat -c %i "$file")"
    # "1: POSIX  ADVISORY  WRITE PID MAJOR:MINOR:INODE START END"; a waiter's
    # line has "->" in the second field and is skipped.
    pid="$(awk -v inode="$inode" '($2 == "POSIX" || $2 == "OFDLCK") && split($6, id, ":") == 3 && id[3] == inode { print $5; exit }' /proc/locks)"
    [ -n "$pid" ] || return 0
    if [ "$pid" -gt 0 ] 2>/dev/null && what="$(tr '\0\n' '  ' <"/proc/$pid/cmdline" 2>/dev/null)" && [ -n "$what" ]; then
        what="${what% }"
        [ ${#what} -le 100 ] || what="${what:0:97}..."
        echo "process $pid ($what)"
    else
        echo "another process"
    fi
}

# Runs apt-get with ARGS as root, through sudo when not root, without
# questions, and waits for another package manager that holds the lock, at
# most PACKAGE_LOCK_WAIT seconds, saying once that it waits and for what.
# apt-get waits for the lock of dpkg itself (DPkg::Lock::Timeout), but its
# update gives up at once when the lock of the package lists is held, so
# that wait is ours.
apt_get() {
    local run=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "not root and no sudo: run as root: apt-get $*"
        run=(sudo "${run[@]}")
    fi
    local lock=/var/lib/dpkg/lock-frontend
    [ "$1" = update ] && lock=/var/lib/apt/lists/lock
    local start=$SECONDS said="" holder status=0 output
    while true; do
        holder="$(lock_holder "$lock")"
        if [ -n "$holder" ] && [ -z "$said" ]; then
            echo "The package manager is busy: $holder holds $lock. Waiting for it to finish, at most $PACKAGE_LOCK_WAIT s."
            said=yes
        fi
        local left=$((PACKAGE_LOCK_WAIT - (SECONDS - start)))
        [ "$left" -gt 0 ] || left=0
        if [ "$1" != update ]; then
            "${run[@]}" -o DPkg::Lock::Timeout="$left" "$@" || status=$?
            break
        fi
        if [ -n "$holder" ] && [ "$left" -gt 0 ]; then
            sleep 1
            continue
        fi
        # Its output is held back, so that an update that met a lock taken
        # since the look above, and is made again, shows nothing of it.
        status=0
        output="$("${run[@]}" -o DPkg::Lock::Timeout="$left" "$@" 2>&1)" || status=$?
        if [ $status -eq 0 ] || [ -z "$(lock_holder "$lock")" ] || [ "$left" -eq 0 ]; then
            [ -z "$output" ] || echo "$output" >&2
            break
        fi
    done
    if [ $status -ne 0 ]; then
        holder="$(lock_holder "$lock")"
        [ -z "$holder" ] \
            || die "the package manager is still busy after $((SECONDS - start)) s: $holder holds $lock; run this again once it has finished (PACKAGE_LOCK_WAIT=SECONDS waits longer)"
    fi
    return $status
}

# Sets MISSING to those of the named Debian packages that are not installed.
missing_packages() {
    MISSING=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            MISSING+=("$pkg")
        fi
    done
}

# Installs those of the named Debian packages that are not installed yet,
# through sudo when not root, and says which.
need_packages() {
    missing_packages "$@"
    local missing=("${MISSING[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0
    command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand"
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null || die "not root and no sudo: install ${missing[*]} by hand"
    echo "Installing Debian packages: ${missing[*]}"
    apt_get update || die "apt-get update failed"
    apt_get install -y --no-install-recommends "${missing[@]}" || die "could not install ${missing[*]}"
}

# What building takes, and what the tests take beyond it: those they cannot
# do without, and the optional ones, without which the tests that need them
# skip (the benchmarks are not built without Google Benchmark, and valgrind
# is scripts/memcheck's). The README lists them, and a test holds it to these.
# The names are those of Debian 12 and 13 alike, none a transitional one. The
# build itself asks nothing of pkgconf, nor of Mesa's drivers, which any GL
# program's libraries bring in; the tests name them, since they find X's
# libraries with the one and draw on Mesa's software renderers with the other.
BUILD_PACKAGES=(g++ cmake ninja-build libglut-dev libglu1-mesa-dev libx11-dev zlib1g-dev libxi-dev)
# The Windows build: the mingw-w64 cross compiler, Wine to run what it
# builds, what fetches and unpacks freeglut's Debian source package, and
# what packs the zip and makes the installer.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev zip nsis)
# The browser: Debian's emscripten (with the node it runs under) builds the
# page and the model's tests, with the end screen's font from freeglut's
# source package (dpkg-dev unpacks it); zip packs the page; its tests drive
# Debian's Chromium through chromium-driver, and the Linux build they are
# held to through xdotool, taking its window with ImageMagick's import
# (tests/web/reference.py).
WEB_PACKAGES=(emscripten dpkg-dev zip)
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium xdotool imagemagick)
TEST_REQUIRED_PACKAGES=(libgtest-dev libgmock-dev pkgconf xvfb xauth libxtst-dev libgl1-mesa-dri man-db)
TEST_OPTIONAL_PACKAGES=(libbenchmark-dev netpbm desktop-file-utils appstream dpkg-dev file lintian git openbox valgrind)
TEST_PACKAGES=("${TEST_REQUIRED_PACKAGES[@]}" "${TEST_OPTIONAL_PACKAGES[@]}")
# Of the optional ones, those that the end-to-end tests run: what
# scripts/test-installed needs beyond the build's and the tests' own.
E2E_OPTIONAL_PACKAGES=(netpbm openbox)

# What the builds that scripts/test makes are configured with: a warning of
# either compiler, of any release, stops the build, so that a run on a new
# system shows the warnings it brings.
TEST_BUILD_OPTIONS=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# Configures build/ (again only when asked for other options) and builds
# what has changed: build TARGET [CMAKE_OPTION...]
build() {
    local target="$1"
    shift
    if [ ! -f "$BUILD/build.ninja" ] || [ $# -gt 0 ]; then
        cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null \
            || die "configuring the build failed"
    fi
    cmake --build "$BUILD" --target "$target" || die "the build failed"
}
