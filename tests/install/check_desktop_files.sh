#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and puts what a desktop reads
# through the desktop's own validators: the desktop entry through
# desktop-file-validate, the AppStream metadata through appstreamcli, alone
# and with the tree it describes (the desktop entry it launches, the icon).
# Notes may stay; warnings and errors fail.
#
# check_desktop_files.sh BUILD_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/need_tool.sh"

build="$1"
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
source "$(dirname "${BASH_SOURCE[0]}")/scratch_install.sh"

app_id=org.example.bubble_shooter

entry="$dest/$share/applications/$app_id.desktop"
report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate rejects the entry"
[ -z "$report" ] || fail "desktop-file-validate: $report"

metainfo="$dest/$share/metainfo/$app_id.metainfo.xml"
# validate-tree reads a system's usr/share: the prefix stands in for usr.
tree="$dest/.tree"
mkdir "$tree" && ln -s "$dest/${prefix#/}" "$tree/usr"
for check in "validate --no-net $metainfo" "validate-tree --no-net $tree"; do
    # shellcheck disable=SC2086
    report="$(appstreamcli $check 2>&1)" || fail "appstreamcli $check: $report"
    ! grep -q '^ *[EW]:\|dir-no-metadata-found' <<<"$report" || fail "appstreamcli $check: $report"
done

exit $status
