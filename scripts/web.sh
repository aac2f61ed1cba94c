# shellcheck shell=bash
# Sourced after common.sh by the scripts that build for the browser with
# Debian's emscripten: the model, its tests and the differential driver in
# build-web/model/, run under node.

WEB_BUILD="$ROOT/build-web"
WEB_MODEL_BUILD="$WEB_BUILD/model"
WEB_PACKAGES=(emscripten)

# emscripten's own tools run under node and load the modules Debian packs
# for them from /usr/share/nodejs, which a node that is not Debian's (one on
# the PATH before it) does not look in.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# Installs what the browser's build of the model needs and builds TARGET in
# $WEB_MODEL_BUILD: build_web_model TARGET [CMAKE_OPTION...]
build_web_model() {
    local target="$1"
    shift
    need_packages "${WEB_PACKAGES[@]}" cmake ninja-build libgtest-dev
    if [ ! -f "$WEB_MODEL_BUILD/build.ninja" ] || [ $# -gt 0 ]; then
        emcmake cmake -S "$ROOT" -B "$WEB_MODEL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBUBBLE_TESTS=ON -DBUBBLE_BENCH=OFF "$@" >/dev/null \
            || die "configuring the browser's build of the model failed"
    fi
    cmake --build "$WEB_MODEL_BUILD" --target "$target" || die "the browser's build of the model failed"
}
