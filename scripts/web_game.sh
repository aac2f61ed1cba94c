# shellcheck shell=bash
# Sourced after common.sh by the scripts that build the game's page: the
# game built with Debian's emscripten in build-web/, its page in
# build-web/page/, and the zip that a web server is given.

WEB_GAME_BUILD="$ROOT/build-web"
WEB_PAGE="$WEB_GAME_BUILD/page"
# The gzipped page's most, which a phone on a slow line fetches at the first visit.
WEB_PAGE_MOST_GZIPPED=$((400 * 1024))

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

# Configures build-web/ (again only when asked for other options) and builds
# the page: build_web_game [CMAKE_OPTION...]
build_web_game() {
    need_packages "${WEB_GAME_PACKAGES[@]}"
    # emscripten's optimiser needs Debian's acorn, which a node other than
    # Debian's does not look for where Debian keeps it.
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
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

# Makes bubble-shooter-VERSION-web.zip in build-web/package/ and prints its path.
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
