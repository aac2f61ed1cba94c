# Shared by the project's scripts: where things are, and installing the
# Debian packages that are missing. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

die() {
    echo "error: $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are not installed yet,
# through sudo when not root, and says which.
need_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "not root and no sudo: install ${missing[*]} by hand"
        sudo=(sudo)
    fi
    echo "Installing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq || die "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        || die "could not install ${missing[*]}"
}

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev zlib1g-dev libxi-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libx11-dev libxtst-dev zlib1g-dev desktop-file-utils man-db dpkg-dev lintian appstream netpbm openbox)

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
