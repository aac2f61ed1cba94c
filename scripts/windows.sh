# shellcheck shell=bash
# Sourced after common.sh by the scripts that build the game for Windows:
# freeglut from Debian's own source package, built once with mingw-w64 and
# kept in build-windows/freeglut/, and the game cross-built against it in
# build-windows/game/, its tests run under Wine.

WINDOWS_BUILD="$ROOT/build-windows"
WINDOWS_GAME_BUILD="$WINDOWS_BUILD/game"
FREEGLUT_DIR="$WINDOWS_BUILD/freeglut"
FREEGLUT_PREFIX="$FREEGLUT_DIR/prefix"
WINDOWS_TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"

# The Debian archive that apt on this machine reads its release from, as
# "URI RELEASE"; apt itself has parsed its sources, in either format.
debian_archive() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(LABEL)' 'Origin: Debian' 'Identifier: Packages' \
        | awk '$3 == "Debian" && $2 !~ /-/ { print $1, $2; exit }'
}

# Fetches freeglut's source package into $FREEGLUT_DIR/source/ with apt, from
# the archive the system's packages come from, through a package list of its
# own: the system's apt configuration, its lists and its cache stay as they
# were. apt checks the archive's signature and the files' hashes as for any
# package.
fetch_freeglut_source() {
    local archive uri release apt="$FREEGLUT_DIR/apt"
    archive="$(debian_archive)"
    [ -n "$archive" ] || die "apt on this machine reads no Debian archive (apt-get indextargets lists none)"
    read -r uri release <<<"$archive"
    rm -rf "$apt" "$FREEGLUT_DIR/source"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources" "$FREEGLUT_DIR/source"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    {
        printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$uri" "$release" "$release"
        [ ! -f "$keyring" ] || printf 'Signed-By: %s\n' "$keyring"
    } >"$apt/sources/debian-source.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    # As root apt downloads as its own unprivileged user, who may not reach
    # a checkout under /root; these folders are the build's alone.
    [ "$(id -u)" -ne 0 ] || options+=(-o APT::Sandbox::User=root)
    echo "Fetching freeglut's Debian source package ($release, $uri)"
    apt-get -qq "${options[@]}" update || die "reading the source package lists of $uri failed"
    (cd "$FREEGLUT_DIR/source" && apt-get -qq "${options[@]}" source freeglut >/dev/null) \
        || die "fetching freeglut's source package failed"
}

# How freeglut is built: a static library, with the header of the name the
# game includes, GL/glut.h.
FREEGLUT_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON
    -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_REPLACE_GLUT=ON)

# Builds freeglut for Windows into $FREEGLUT_PREFIX, once: a later run finds
# it there, built the same way.
build_freeglut() {
    local recipe
    recipe="${FREEGLUT_OPTIONS[*]} $(sha1sum <"$WINDOWS_TOOLCHAIN")"
    [ "$(cat "$FREEGLUT_PREFIX/done" 2>/dev/null)" = "$recipe" ] && return 0
    fetch_freeglut_source
    local source
    source="$(find "$FREEGLUT_DIR/source" -mindepth 1 -maxdepth 1 -type d -name 'freeglut-*' | head -n 1)"
    [ -n "$source" ] || die "freeglut's source package unpacked into no freeglut-* folder"
    echo "Building $(basename "$source") for Windows, statically"
    rm -rf "$FREEGLUT_DIR/build" "$FREEGLUT_PREFIX"
    cmake -S "$source" -B "$FREEGLUT_DIR/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$FREEGLUT_PREFIX" "${FREEGLUT_OPTIONS[@]}" \
        >"$FREEGLUT_DIR/build.log" 2>&1 || { cat "$FREEGLUT_DIR/build.log" >&2; die "configuring freeglut failed"; }
    { cmake --build "$FREEGLUT_DIR/build" && cmake --install "$FREEGLUT_DIR/build"; } >>"$FREEGLUT_DIR/build.log" 2>&1 \
        || { tail -n 40 "$FREEGLUT_DIR/build.log" >&2; die "building freeglut failed"; }
    # The notice a program linked with it statically must carry.
    install -m 644 "$source/COPYING" "$FREEGLUT_PREFIX/COPYING"
    echo "$recipe" >"$FREEGLUT_PREFIX/done"
}

# Installs what the Windows build needs, builds freeglut once and the game
# (TARGET) in $WINDOWS_GAME_BUILD: build_windows TARGET [CMAKE_OPTION...]
build_windows() {
    local target="$1"
    shift
    need_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    build_freeglut
    if [ ! -f "$WINDOWS_GAME_BUILD/build.ninja" ] || [ $# -gt 0 ]; then
        cmake -S "$ROOT" -B "$WINDOWS_GAME_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DCMAKE_PREFIX_PATH="$FREEGLUT_PREFIX" "$@" >/dev/null \
            || die "configuring the Windows build failed"
    fi
    cmake --build "$WINDOWS_GAME_BUILD" --target "$target" || die "the Windows build failed"
}

source "$ROOT/scripts/windows-notices.sh"

# Makes bubble-shooter-VERSION-windows-x86_64.zip in $WINDOWS_BUILD/package/,
# and beside it the installer of the same files,
# bubble-shooter-VERSION-windows-x86_64-setup.exe (data/windows/installer.nsi),
# and prints the zip's path: the program, a README.txt for its players, the
# game's licence and the notices of all that the program links statically
# (scripts/windows-notices.sh). Its files, text in Windows' line ends, bear
# the time of the last commit (or SOURCE_DATE_EPOCH), so the same commit
# gives the same zip.
windows_zip() {
    if [ -f "$WINDOWS_GAME_BUILD/build.ninja" ]; then
        build_windows bubble-shooter
    else
        build_windows bubble-shooter -DBUBBLE_TESTS=OFF -DBUBBLE_BENCH=OFF
    fi
    local version strip
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_GAME_BUILD/CMakeCache.txt")"
    strip="$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$WINDOWS_GAME_BUILD/CMakeCache.txt")"
    [ -n "$version" ] && [ -x "$strip" ] || die "the Windows build names no version or no strip"
    local name="bubble-shooter-$version-windows-x86_64"
    local out="$WINDOWS_BUILD/package" stage="$WINDOWS_BUILD/package/$name"
    rm -rf "$stage" "$out/$name.zip"
    mkdir -p "$stage"
    "$strip" -o "$stage/bubble-shooter.exe" "$WINDOWS_GAME_BUILD/bubble-shooter.exe" || die "stripping the program failed"
    sed "s/@VERSION@/$version/; s/\$/\r/" "$ROOT/data/windows/README.txt" >"$stage/README.txt"
    sed 's/$/\r/' "$ROOT/LICENSE" >"$stage/LICENSE.txt"
    local source compiler
    source="$(find "$FREEGLUT_DIR/source" -mindepth 1 -maxdepth 1 -type d -name 'freeglut-*' | head -n 1)"
    compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$WINDOWS_GAME_BUILD/CMakeCache.txt")"
    freeglut_notices "$stage" "$WINDOWS_GAME_BUILD/bubble-shooter.map" "$FREEGLUT_DIR/build" "$source"
    toolchain_notices "$stage" "$WINDOWS_GAME_BUILD/bubble-shooter.map" "$(basename "$compiler")"
    local notice
    for notice in "$stage"/LICENSE-*.txt; do sed -i 's/$/\r/' "$notice"; done
    local when="${SOURCE_DATE_EPOCH:-$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || date +%s)}"
    find "$stage" -exec touch -d "@$when" {} +
    (cd "$out" && TZ=UTC zip -q -X -r "$name.zip" "$name") || die "making the zip failed"
    windows_installer "$stage" "$version" "$out/$name-setup.exe"
    echo "$out/$name.zip"
}

# Makes the installer OUT of the files in STAGE with makensis: the version
# resource wants four numbers, and the installer lists the files it installs
# and removes, in one include that says each file's name once.
windows_installer() {
    local stage="$1" version="$2" out="$3"
    local files="$WINDOWS_BUILD/package/installer-files.nsh" file
    : >"$files"
    for file in $(cd "$stage" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort); do
        printf '${FILE_ACTION} "${FROM}%s"\n' "$file" >>"$files"
    done
    local copyright
    copyright="$(grep -m 1 '^Copyright' "$ROOT/LICENSE"); MIT licence"
    rm -f "$out"
    makensis -V2 -NOCD -DVERSION="$version" -DVERSION4="$version.0" -DSTAGE="$stage" -DFILES="$files"         -DICON="$WINDOWS_GAME_BUILD/bubble-shooter.ico" -DCOPYRIGHT="$copyright" -DOUTFILE="$out"         "$ROOT/data/windows/installer.nsi" >"$WINDOWS_BUILD/package/makensis.log" 2>&1         || { cat "$WINDOWS_BUILD/package/makensis.log" >&2; die "making the installer failed"; }
}
