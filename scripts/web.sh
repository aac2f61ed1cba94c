# shellcheck shell=bash
# Sourced after common.sh by the scripts that build for the browser with
# Debian's emscripten: the game in build-web/game/, its page in
# build-web/game/page/ and the zip that a web server is given; and the
# model, its tests and the differential driver in build-web/model/, run
# under node.

WEB_BUILD="$ROOT/build-web"
WEB_GAME_BUILD="$WEB_BUILD/game"
WEB_PAGE="$WEB_GAME_BUILD/page"
WEB_MODEL_BUILD="$WEB_BUILD/model"
# The gzipped page's most, which a phone on a slow line fetches at the first visit.
WEB_PAGE_MOST_GZIPPED=$((400 * 1024))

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
            -DBUBBLE_TESTS=ON -DBUBBLE_BENCH=OFF -DBUBBLE_WEB_PAGE=OFF "$@" >/dev/null \
            || die "configuring the browser's build of the model failed"
    fi
    cmake --build "$WEB_MODEL_BUILD" --target "$target" || die "the browser's build of the model failed"
}

# The end screen's font is freeglut's own, from its Debian source package,
# which the Windows build fetches too (scripts/windows.sh): its unpacked
# folder, fetched once.
web_freeglut_source() {
    source "$ROOT/scripts/windows.sh"
    local found=("$FREEGLUT_DIR"/source/freeglut-*/src/fg_font_data.c)
    if [ ! -f "${found[0]}" ]; then
        fetch_freeglut_source >&2
        found=("$FREEGLUT_DIR"/source/freeglut-*/src/fg_font_data.c)
        [ -f "${found[0]}" ] || die "freeglut's source package has no src/fg_font_data.c"
    fi
    dirname "$(dirname "${found[0]}")"
}

# Configures build-web/game/ (again only when asked for other options) and
# builds the page: build_web_game [CMAKE_OPTION...]
build_web_game() {
    need_packages "${WEB_PACKAGES[@]}"
    if [ ! -f "$WEB_GAME_BUILD/build.ninja" ] || [ $# -gt 0 ]; then
        local freeglut
        freeglut="$(web_freeglut_source)" || exit 1
        emcmake cmake -S "$ROOT" -B "$WEB_GAME_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBUBBLE_TESTS=OFF -DBUBBLE_BENCH=OFF -DBUBBLE_FREEGLUT_SOURCE="$freeglut" "$@" >/dev/null \
            || die "configuring the page's build failed"
    fi
    cmake --build "$WEB_GAME_BUILD" || die "the page's build failed"
}

# The page's bytes, gzipped one file at a time as a web server sends them.
web_page_gzipped_size() {
    local total=0 file size
    while IFS= read -r -d '' file; do
        size="$(gzip -9 -n -c "$file" | wc -c)"
        total=$((total + size))
    done < <(find "$1" -type f -print0)
    echo "$total"
}

# Makes bubble-shooter-VERSION-web.zip in build-web/game/package/ and prints its path.
web_zip() {
    build_web_game
    need_packages zip
    local version
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WEB_GAME_BUILD/CMakeCache.txt")"
    [ -n "$version" ] || die "the page's build names no version"
    local name="bubble-shooter-$version-web"
    local out="$WEB_GAME_BUILD/package" stage="$WEB_GAME_BUILD/package/$name"
    rm -rf "$stage" "$out/$name.zip"
    mkdir -p "$stage"
    cp -R "$WEB_PAGE/." "$stage/"
    local gzipped
    gzipped="$(web_page_gzipped_size "$stage")"
    [ "$gzipped" -le "$WEB_PAGE_MOST_GZIPPED" ] \
        || die "the page weighs $gzipped bytes gzipped, more than $WEB_PAGE_MOST_GZIPPED"
    local when="${SOURCE_DATE_EPOCH:-$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || date +%s)}"
    find "$stage" -exec touch -d "@$when" {} +
    (cd "$out" && TZ=UTC zip -q -X -r "$name.zip" "$name") || die "making the zip failed"
    echo "$out/$name.zip"
}
