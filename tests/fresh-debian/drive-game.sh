#!/usr/bin/env bash
# drive-game.sh COMMAND [ARG...]
# Run in the fresh system, on the display that xvfb-run made: starts the
# command (scripts/play, or the installed game), waits for the game's
# window, sends "q" to it through XTest with xdotool and ends with the
# command's exit status. Lines that start with "| " are the step's summary.
set -u

"$@" &
play=$!
title="Quorrin - Project 1"
deadline=$((SECONDS + 900))
until id="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)" && [ -n "$id" ]; do
    if ! kill -0 "$play" 2>/dev/null; then
        wait "$play"
        echo "$1 ended with status $? before its window came"
        exit 1
    fi
    if [ $SECONDS -ge $deadline ]; then
        echo "no window titled \"$title\" in 900 s"
        kill "$play"
        exit 1
    fi
    sleep 0.5
done
echo "| the game window \"$title\" came; sending q"
# With no window manager the keyboard follows the pointer. A key pressed
# while the window is still coming up may go elsewhere, so q goes again
# every 5 s until the game ends.
deadline=$((SECONDS + 30))
while kill -0 "$play" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
        echo "still running 30 s after q"
        kill "$play"
        exit 1
    fi
    xdotool mousemove --window "$id" 200 300 key q
    again=$((SECONDS + 5))
    while kill -0 "$play" 2>/dev/null && [ $SECONDS -lt $again ]; do sleep 0.2; done
done
wait "$play"
status=$?
echo "| $1 ended with status $status"
exit $status
