# shellcheck shell=bash
# Sourced by check.sh: the steps, each a function run in the fresh system's
# clone of the repository, whose output goes to the log. Lines of it that
# start with "| " are the step's summary, shown on the terminal too. What a
# step hands to the next is kept in files under $WORK.
#
# Uses: R, WORK, HOLD (seconds to hold the package lock at first), inside,
# INSIDE, and the helpers beside this file, copied into the system's /root
# by copy_helpers.

DPKG_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock)
HOLDER=""

copy_helpers() {
    install -m 755 "$HERE/hold-package-lock.pl" "$HERE/drive-game.sh" "$R/root/"
}

# In the fresh clone, as root.
in_clone() { inside bash -c "cd /root/bubble-shooter && $1"; }

# The same with a network of its own, for what runs on a virtual display:
# X's local sockets are named in the network's namespace, not in the
# fresh system's /tmp, so this keeps the display that xvfb-run takes (:99
# unless told otherwise) apart from this machine's and another check's.
apart() { unshare --net "$@"; }

# Whether process PID holds a record lock on the fresh system's FILE.
holds_lock() {
    local inode
    inode="$(stat -c %i "$R$2")"
    awk -v pid="$1" -v inode="$inode" '$2 == "POSIX" && $5 == pid && split($6, id, ":") == 3 && id[3] == inode { found = 1 }
        END { exit !found }' /proc/locks
}

# Starts a process in the fresh system that holds dpkg's two locks for
# SECONDS, and makes sure that it holds them as apt would see.
start_holder() {
    "${INSIDE[@]}" perl /root/hold-package-lock.pl "$1" "${DPKG_LOCKS[@]}" </dev/null >"$WORK/holder.out" 2>&1 &
    HOLDER=$!
    echo "$HOLDER" >"$WORK/holder.pid"
    local deadline=$((SECONDS + 20))
    until grep -qx held "$WORK/holder.out"; do
        grep -qv held "$WORK/holder.out" && { echo "the lock's holder failed: $(cat "$WORK/holder.out")"; return 1; }
        [ $SECONDS -lt $deadline ] || { echo "the lock's holder did not take the locks in 20 s"; return 1; }
        sleep 0.1
    done
    local file
    for file in "${DPKG_LOCKS[@]}"; do
        holds_lock "$HOLDER" "$file" || { echo "process $HOLDER does not hold $file as apt would see"; return 1; }
    done
}

stop_holder() {
    [ -n "$HOLDER" ] || return 0
    kill "$HOLDER" 2>/dev/null || true
    wait "$HOLDER" 2>/dev/null || true
    HOLDER=""
}

# The check's own tool for driving the game: xdotool, to find the window and
# press a key.
need_xdotool() {
    [ -z "$(inside sh -c 'command -v xdotool')" ] || return 0
    echo "the check's own tool, to find the window and press a key: xdotool"
    inside env DEBIAN_FRONTEND=noninteractive apt-get -qq -y install --no-install-recommends xdotool \
        || { echo "installing xdotool failed"; return 1; }
}

# 1. scripts/play must say that there is no display and offer a way that
# works from here, the one the README gives. With HOLD, the package
# manager's lock is held for its first HOLD seconds: it must wait, say so
# once, and go on.
play_without_display() {
    if [ "$HOLD" -gt 0 ]; then
        start_holder "$HOLD" || return 1
        echo "| the package manager's lock held by process $HOLDER for the first $HOLD s"
    fi
    local status=0 start=$SECONDS
    in_clone scripts/play 2>&1 | tee "$WORK/play.out" || status=$?
    if [ "$HOLD" -gt 0 ]; then
        grep -q "^The package manager is busy: process $HOLDER " "$WORK/play.out" \
            || { echo "installing did not say that it waits for process $HOLDER"; return 1; }
        [ "$(grep -c "^The package manager is busy" "$WORK/play.out")" -eq 1 ] \
            || { echo "installing said more than once that it waits"; return 1; }
        grep -qx released "$WORK/holder.out" \
            || { echo "scripts/play ended while the lock was still held"; return 1; }
        stop_holder
        echo "| installing waited for the lock's holder, said so once, and went on after it let go"
    fi
    [ $status -eq 1 ] || { echo "scripts/play: exit status $status, not 1"; return 1; }
    local offered
    offered="$(sed -n 's/^error: no display.*; to run it on a virtual one: //p' "$WORK/play.out")"
    [[ "$offered" == "xvfb-run "*" scripts/play" ]] || { echo "scripts/play offered no xvfb-run line"; return 1; }
    grep -qF -- "$offered" "$R/root/bubble-shooter/README.md" || { echo "the README does not give: $offered"; return 1; }
    inside sh -c 'command -v xvfb-run' >/dev/null || { echo "xvfb-run is not installed"; return 1; }
    echo "$offered" >"$WORK/offered"
    echo "| it said there is no display, after $((SECONDS - start)) s; it offers, as the README does: $offered"
}

# 2. That way: the game's window must come, and "q" end the game with 0.
play_on_virtual_display() {
    local offered
    offered="$(cat "$WORK/offered" 2>/dev/null)"
    [ -n "$offered" ] || { echo "no way to play without a display was offered"; return 1; }
    need_xdotool || return 1
    apart "${INSIDE[@]}" bash -c "cd /root/bubble-shooter && ${offered% scripts/play} /root/drive-game.sh scripts/play" </dev/null
}

# 3. What a distribution's packager builds, while only the build's packages
# are installed (scripts/play's): without GoogleTest a build leaves the tests
# out, saying so in a line, and builds; -DBUBBLE_TESTS=ON then stops at
# configuring; a cross build (for Linux, with the same compiler) builds, its
# icon embedders built for the build machine.
packager_builds() {
    local found
    found="$(inside dpkg-query -W -f='${Package} ' libgtest-dev 2>/dev/null)" || true
    [ -z "$found" ] || { echo "GoogleTest is installed already: $found"; return 1; }
    in_clone 'cmake -S . -B /tmp/nocheck -G Ninja >/tmp/nocheck.log 2>&1 && cmake --build /tmp/nocheck >>/tmp/nocheck.log 2>&1'         || { inside tail -n 30 /tmp/nocheck.log; echo "the build without GoogleTest failed"; return 1; }
    local said
    said="$(inside grep -c '^-- GoogleTest not found .*: the tests are not built$' /tmp/nocheck.log)" || true
    [ "$said" = 1 ] || { echo "configuring did not say once that the tests are not built"; return 1; }
    echo "| without GoogleTest: $(inside grep -o 'GoogleTest not found.*' /tmp/nocheck.log), and it builds"
    ! in_clone 'cmake -S . -B /tmp/tests-on -G Ninja -DBUBBLE_TESTS=ON >/tmp/tests-on.log 2>&1'         || { echo "-DBUBBLE_TESTS=ON configured without GoogleTest"; return 1; }
    echo "| -DBUBBLE_TESTS=ON stops at configuring: $(inside grep -o 'Could NOT find GTest' /tmp/tests-on.log | head -n 1)"
    in_clone 'cmake -S . -B /tmp/cross -G Ninja -DCMAKE_SYSTEM_NAME=Linux >/tmp/cross.log 2>&1 && cmake --build /tmp/cross >>/tmp/cross.log 2>&1'         || { inside tail -n 30 /tmp/cross.log; echo "the cross build failed"; return 1; }
    [ -x "$R/tmp/cross/host-tools/embed_icons" ] && [ -x "$R/tmp/cross/bubble-shooter" ] \
        || { echo "the cross build made no build machine's embed_icons or no game"; return 1; }
    echo "| a cross build (-DCMAKE_SYSTEM_NAME=Linux) builds, its icon embedders the build machine's"
    inside rm -rf /tmp/nocheck /tmp/tests-on /tmp/cross
}

# 4. scripts/package --install must install the package, whose game then
# runs as in 2, and apt-get remove take it away again: before the tests,
# whose packages would hide one that the package lacks.
install_package() {
    in_clone 'scripts/package --install' || return 1
    inside dpkg-query -W -f='| installed: ${Package} ${Version}\n' bubble-shooter || return 1
    need_xdotool || return 1
    apart "${INSIDE[@]}" xvfb-run -a -s '-screen 0 1280x1024x24' /root/drive-game.sh /usr/games/bubble-shooter </dev/null \
        || { echo "the installed game did not run"; return 1; }
    inside apt-get -qq -y remove bubble-shooter || { echo "apt-get remove failed"; return 1; }
    [ ! -e "$R/usr/games/bubble-shooter" ] || { echo "apt-get remove left /usr/games/bubble-shooter"; return 1; }
    echo "| apt-get remove bubble-shooter took it away again"
}

# 5. scripts/package --windows must make the zip from here: the program in
# it a 64-bit Windows program that needs no DLL but Windows' own, beside
# its README.txt, the game's licence and the notices of what it links; and
# the installer beside the zip.
package_for_windows() {
    local zip
    zip="$(in_clone 'scripts/package --windows' | tail -n 1)" || return 1
    [[ "$zip" == */bubble-shooter-*-windows-x86_64.zip ]] && [ -f "$R$zip" ] || { echo "no zip: $zip"; return 1; }
    local stage="${zip%.zip}" name
    name="$(basename "$stage")"
    local entries
    entries="$(inside sh -c "cd '$(dirname "$zip")' && zip -sf '$(basename "$zip")'" | sed -n "s|^ *$name/\(..*\)|\1|p" | sort | tr '\n' ' ')"
    [ "$entries" = "LICENSE-freeglut.txt LICENSE-mingw-w64.txt LICENSE.txt README.txt bubble-shooter.exe " ] \
        || { echo "the zip holds: $entries"; return 1; }
    [ -f "$R${zip%.zip}-setup.exe" ] || { echo "no installer beside the zip"; return 1; }
    # file says it in the words of its release: "PE32+ executable (GUI)
    # x86-64" on Debian 12, "PE32+ executable for MS Windows 5.02 (GUI),
    # x86-64" on 13.
    local kind
    kind="$(inside file -b "$stage/bubble-shooter.exe")"
    [[ "$kind" == "PE32+ executable "*"(GUI)"*"x86-64"* ]] || { echo "not a windowed 64-bit Windows program: $kind"; return 1; }
    local dlls
    dlls="$(inside x86_64-w64-mingw32-objdump -p "$stage/bubble-shooter.exe" | sed -n 's/^\tDLL Name: //p' | sort -f | tr '\n' ' ')"
    local dll
    for dll in $dlls; do
        case "${dll,,}" in
            advapi32.dll | gdi32.dll | glu32.dll | kernel32.dll | msvcrt.dll | opengl32.dll | user32.dll | winmm.dll | shell32.dll) ;;
            *) echo "it needs $dll, which is not Windows' own"; return 1 ;;
        esac
    done
    echo "| $(basename "$zip"): $entries; the program needs $dlls"
}

# 6. scripts/package --web must make the page's zip from here, its files
# within 400 KiB gzipped, and scripts/play --web serve the page on
# 127.0.0.1, saying where.
package_for_web() {
    local zip
    zip="$(in_clone 'scripts/package --web' | tail -n 1)" || return 1
    [[ "$zip" == */bubble-shooter-*-web.zip ]] && [ -f "$R$zip" ] || { echo "no zip: $zip"; return 1; }
    local name entries
    name="$(basename "${zip%.zip}")"
    entries="$(inside sh -c "cd '$(dirname "$zip")' && zip -sf '$(basename "$zip")'" | sed -n "s|^ *$name/\(..*[^/]\)$|\1|p" | sort | tr '\n' ' ')"
    local want="LICENSE LICENSE-emscripten LICENSE-freeglut bubble-shooter.js bubble-shooter.wasm icons/128.png icons/256.png icons/32.png icons/48.png icons/64.png index.html manifest.webmanifest sw.js "
    [ "$entries" = "$want" ] || { echo "the zip holds: $entries"; return 1; }
    local gzipped
    gzipped="$(in_clone 'source scripts/common.sh && source scripts/web.sh && web_page_gzipped_size build-web/game/page')" || return 1
    [ "$gzipped" -le $((400 * 1024)) ] || { echo "the page weighs $gzipped bytes gzipped"; return 1; }
    # The server in a network of its own, stopped by its process id: unshare,
    # chroot, env, bash and scripts/play each exec the next, so the one
    # process started here is the server in the end (apart, a function,
    # would run in a subshell of its own).
    local out="$WORK/play-web.out" server
    unshare --net "${INSIDE[@]}" bash -c 'cd /root/bubble-shooter && exec scripts/play --web 8123' >"$out" 2>&1 &
    server=$!
    local deadline=$((SECONDS + 120)) page=""
    until grep -q '^http://127.0.0.1:8123/$' "$out"; do
        [ $SECONDS -lt $deadline ] && kill -0 "$server" 2>/dev/null || { echo "scripts/play --web said: $(cat "$out")"; kill "$server" 2>/dev/null; return 1; }
        sleep 0.2
    done
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
    echo "| $(basename "$zip"): $entries; $gzipped bytes gzipped; scripts/play --web: $(grep -m1 '^http' "$out")"
}

# 7. scripts/test must pass.
run_tests() {
    local status=0
    in_clone scripts/test 2>&1 | tee "$WORK/test.out" || status=$?
    grep -E '^[0-9]+% tests passed' "$WORK/test.out" | sed 's/^/| scripts\/test: /' || true
    return $status
}

# 8. The end-to-end tests against the game the package installs, as a
# distribution's tests of an installed package run them; then it goes again.
test_installed() {
    in_clone 'scripts/package --install >/dev/null && scripts/test-installed' 2>&1 | tee "$WORK/installed.out" || return 1
    grep -E '^[0-9]+% tests passed' "$WORK/installed.out" | sed 's/^/| scripts\/test-installed: /' || true
    inside apt-get -qq -y remove bubble-shooter || { echo "apt-get remove failed"; return 1; }
}

# 9. With the package manager's lock held for good, installing must give up
# after PACKAGE_LOCK_WAIT seconds with an error that names the holder.
busy_for_good() {
    start_holder 300 || return 1
    local status=0
    in_clone 'export PACKAGE_LOCK_WAIT=5 && source scripts/common.sh && need_packages hello' 2>&1 | tee "$WORK/busy.out" \
        || status=$?
    stop_holder
    [ $status -ne 0 ] || { echo "installing went on while the lock was held"; return 1; }
    grep -q "^error: the package manager is still busy after [0-9]* s: process [0-9]* (perl" "$WORK/busy.out" \
        || { echo "no error that names the lock's holder"; return 1; }
    echo "| $(grep '^error: ' "$WORK/busy.out")"
}
