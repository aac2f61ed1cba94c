# shellcheck shell=bash
# Sourced by check.sh: the fresh system itself. Where its packages come
# from, making it, entering it, and leaving nothing of it behind.
#
# Uses: RELEASE, WORK (the check's own folder), R (the system's root), LOG,
# say, die, and INTERRUPTED (set when the check is being interrupted).

MOUNTED=()

# The Debian archives that apt on this machine reads, as "SITE RELEASE
# LABEL" lines; apt itself has parsed its sources, in either format.
host_archives() {
    apt-get indextargets --format '$(SITE) $(RELEASE) $(LABEL)' 'Origin: Debian' 'Identifier: Packages' | sort -u
}

# Sets MAIN_URI, UPDATES_URI and SECURITY_URI: where the fresh system gets
# RELEASE, its updates and its security updates. Any release lies under the
# same sites as the one this machine reads.
find_archives() {
    local archives
    archives="$(host_archives)"
    MAIN_URI="$(awk '$3 == "Debian" && $2 !~ /-/ { print $1; exit }' <<<"$archives")"
    UPDATES_URI="$(awk '$3 == "Debian" && $2 ~ /-updates$/ { print $1; exit }' <<<"$archives")"
    SECURITY_URI="$(awk '$3 == "Debian-Security" { print $1; exit }' <<<"$archives")"
    [ -n "$MAIN_URI" ] || die "apt on this machine reads no Debian archive (apt-get indextargets lists none)"
    [ -n "$SECURITY_URI" ] || die "apt on this machine reads no Debian security archive"
    [ -n "$UPDATES_URI" ] || UPDATES_URI="$MAIN_URI"
}

# The fresh system's package sources, in the format a new Debian 13 writes.
write_sources() {
    local suite uri
    rm -f "$R/etc/apt/sources.list"
    for suite in "$RELEASE" "$RELEASE-updates" "$RELEASE-security"; do
        case "$suite" in
            *-updates) uri="$UPDATES_URI" ;;
            *-security) uri="$SECURITY_URI" ;;
            *) uri="$MAIN_URI" ;;
        esac
        printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' \
            "$uri" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg
    done >"$R/etc/apt/sources.list.d/debian.sources"
}

mount_at() {
    local target="$1"
    shift
    mount "$@" "$target" || die "could not mount $target"
    MOUNTED+=("$target")
}

# A minimal RELEASE in $R, brought up to date, with /proc, /sys, /dev,
# /dev/pts and a fresh /dev/shm.
make_system() {
    local https=()
    [[ "$MAIN_URI$UPDATES_URI$SECURITY_URI" != *https:* ]] || https=(--include=ca-certificates)
    # A debootstrap older than the release knows no script for it; it makes
    # every recent release with its script for unstable ("sid"), to which
    # those for the others are links.
    local script=()
    [ -e "/usr/share/debootstrap/scripts/$RELEASE" ] || script=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=minbase "${https[@]}" "$RELEASE" "$R" "$MAIN_URI" "${script[@]}" >>"$LOG" 2>&1 \
        || die "debootstrap failed: $LOG"
    write_sources
    # Its own mount of itself, private, and private binds of /dev and
    # /dev/pts: what is mounted inside is then never passed on to this
    # machine's mounts.
    mount_at "$R" --bind "$R"
    mount --make-private "$R"
    mount_at "$R/proc" -t proc proc
    mount_at "$R/sys" -t sysfs sysfs
    mount_at "$R/dev" --bind /dev
    mount --make-private "$R/dev"
    mount_at "$R/dev/pts" --bind /dev/pts
    mount --make-private "$R/dev/pts"
    mount_at "$R/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm
}

update_system() {
    inside apt-get update -qq && inside env DEBIAN_FRONTEND=noninteractive apt-get -qq -y upgrade
}

# A command in the fresh system, in a clean root login's environment:
# nothing of this machine's (no DISPLAY).
INSIDE=()
set_inside() {
    INSIDE=(chroot "$R" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM="${TERM:-dumb}"
        LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
}
inside() { "${INSIDE[@]}" "$@" </dev/null; }

# Ends the check's own processes in the fresh system, each by its id: what
# a step left running (a fault of that step, so named) and the lock's
# holder, whose id is in $WORK/holder.pid.
end_processes_inside() {
    local proc pid left=()
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$R" ] && left+=("${proc#/proc/}")
    done
    [ ${#left[@]} -gt 0 ] || return 0
    for pid in "${left[@]}"; do
        [ -n "$INTERRUPTED" ] || [ "$pid" = "$(cat "$WORK/holder.pid" 2>/dev/null)" ] \
            || say "left running in the fresh system: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        kill "$pid" 2>/dev/null || true
    done
    local deadline=$((SECONDS + 10))
    for pid in "${left[@]}"; do
        while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
        kill -9 "$pid" 2>/dev/null || true
    done
}

mounted_under_work() { awk -v work="$WORK" 'index($5, work) == 1 { print $5 }' /proc/self/mountinfo; }

# Unmounts what make_system mounted, the last first; fails when anything is
# still mounted under $WORK, which must then not be removed.
unmount_system() {
    local i
    for ((i = ${#MOUNTED[@]} - 1; i >= 0; i--)); do
        umount "${MOUNTED[i]}" 2>/dev/null || umount --lazy "${MOUNTED[i]}" || say "could not unmount ${MOUNTED[i]}"
    done
    MOUNTED=()
    [ -z "$(mounted_under_work)" ] || {
        say "still mounted, so $WORK is left as it is: $(mounted_under_work | tr '\n' ' ')"
        return 1
    }
}
