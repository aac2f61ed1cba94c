# shellcheck shell=bash
# Sourced by scripts/windows.sh: the notices of everything the Windows
# program links statically, gathered from what the build compiled and
# linked, not written by hand. The linker's map (bubble-shooter.map) names
# each member of each static library that went into the program; for
# freeglut, built here, ninja's record of each object's sources and headers
# names the files, whose own notices are taken from their heads; for the
# toolchain's libraries, Debian's copyright file of the package that holds
# each one gives its notices.

# The members of the static library LIBRARY (a file name, libglut.a say) that
# the map MAP shows linked, one a line.
linked_members() {
    local map="$1" library="$2"
    sed -n '1,/^Discarded input sections/p' "$map" | grep -oE "(^|/)${library//./\\.}\([^)]+\)" \
        | sed 's/.*(\(.*\))/\1/' | sort -u
}

# The freeglut files, sources and headers, that the objects linked into the
# program were compiled from, one a line, as paths in the source tree SOURCE.
linked_freeglut_files() {
    local map="$1" build="$2" source="$3"
    local members
    members="$(linked_members "$map" libglut.a)"
    [ -n "$members" ] || return 1
    # ninja -t deps: an object's line, then its dependencies indented.
    ninja -C "$build" -t deps | awk -v members="$members" '
        BEGIN { n = split(members, m, "\n"); for (i = 1; i <= n; ++i) want[m[i]] = 1 }
        /^[^ ]/ { object = $1; sub(/:$/, "", object); sub(/.*\//, "", object); keep = object in want; next }
        keep && /\/freeglut-[^\/]*\// { sub(/^ */, ""); sub(/.*\/freeglut-[^\/]*\//, ""); print }' \
        | sort -u | sed "s|^|$source/|"
}

# The notice at the head of a source file: its copyright lines and, where
# it has one, the permission that follows them, to the end of that comment,
# without the comment's marks. Who wrote the file and when is left out: the
# notice is the same for every file that carries it. Nothing for a file with
# no copyright line, which freeglut's COPYING covers.
notice_of() {
    awk '
        function clean(line) { sub(/^[ \t]*\/?\*+\/?[ \t]?/, "", line); sub(/[ \t]*\*\/[ \t]*$/, "", line); return line }
        /\/\*/ { inside = 1 }
        # A copyright line: the word, then a (c) or a year, in any case.
        inside && tolower($0) ~ /copyright[^a-z]*(\(c\)|[0-9])/ && !permission { copyright = copyright clean($0) "\n" }
        inside && copyright != "" && /Permission/ { permission = 1 }
        inside && permission { text = text clean($0) "\n" }
        inside && /\*\// { if (copyright != "") { printf "%s%s", copyright, (text != "" ? "\n" text : ""); exit } inside = 0 }
    ' "$1"
}

# Writes LICENSE-freeglut.txt into STAGE: freeglut's COPYING, then each
# distinct notice of the linked files once, after the files that carry it.
freeglut_notices() {
    local stage="$1" map="$2" build="$3" source="$4"
    local files
    files="$(linked_freeglut_files "$map" "$build" "$source")" || die "the linker's map shows no freeglut linked"
    local out="$stage/LICENSE-freeglut.txt" work
    work="$(mktemp -d)"
    local file notice key
    while read -r file; do
        notice="$(notice_of "$file")"
        [ -n "$notice" ] || continue
        key="$(printf '%s' "$notice" | sha1sum | cut -c1-40)"
        printf '%s\n' "$notice" >"$work/$key.notice"
        printf '%s\n' "${file#"$source"/}" >>"$work/$key.files"
    done <<<"$files"
    {
        echo "bubble-shooter.exe holds freeglut $(basename "$source" | sed 's/^freeglut-//'), linked statically."
        echo "freeglut's licence, for its code without a notice of its own (its COPYING):"
        echo
        cat "$source/COPYING"
        for key in $(ls "$work" | sed -n 's/\.notice$//p' | sort); do
            echo
            echo "------------------------------------------------------------------------"
            echo "The notice of these freeglut files, compiled into the program:"
            sed 's/^/  /' "$work/$key.files"
            echo
            cat "$work/$key.notice"
        done
    } >"$out"
    rm -rf "$work"
}

# The paragraphs of Debian's copyright file COPYRIGHT (its machine-readable
# form) that cover the toolchain's code in the program: for mingw-w64's
# runtime, its general paragraph and those of its runtime's folders, and of
# single files the ones an object linked bears the name of; for winpthreads,
# its paragraphs but its tests'. Then the licence texts they name.
toolchain_paragraphs() {
    local copyright="$1" members="$2"
    awk -v members="$members" '
        BEGIN {
            RS = ""; FS = "\n"
            n = split(members, m, "\n")
            for (i = 1; i <= n; ++i) {
                name = m[i]; sub(/^lib64_lib[a-z0-9_]*_a-/, "", name); sub(/^libwinpthread_la-/, "", name); sub(/\.o$/, "", name)
                linked[name] = 1
                if (m[i] ~ /^libwinpthread_la-/) winpthreads = 1
            }
        }
        function wanted(pattern, base) {
            if (pattern == "*") return 1
            if (pattern ~ /^mingw-w64-libraries\/winpthreads\//) return winpthreads && pattern !~ /tests_pthread/
            if (pattern !~ /^mingw-w64-crt\//) return 0
            base = pattern; sub(/.*\//, "", base)
            if (base == "*") return 1
            sub(/\..*$/, "", base)
            return base in linked
        }
        /^Files:/ {
            take = 0
            for (i = 1; i <= NF && $i !~ /^Copyright:/; ++i) {
                pattern = $i; sub(/^Files:/, "", pattern); gsub(/^[ \t]+|[ \t]+$/, "", pattern)
                if (wanted(pattern)) take = 1
            }
            if (!take) next
            print $0 "\n"
            for (i = 1; i <= NF; ++i) if ($i ~ /^License:/) { name = $i; sub(/^License:[ \t]*/, "", name); named[name] = (i < NF && $(i + 1) ~ /^ /) ? named[name] : 1 }
            next
        }
        /^License:/ { name = $1; sub(/^License:[ \t]*/, "", name); texts[name] = $0 }
        END { for (name in named) if (named[name] == 1 && name in texts) print texts[name] "\n" }
    ' "$copyright"
}

# Writes LICENSE-mingw-w64.txt into STAGE: the notices of mingw-w64's
# runtime and of its threads library, winpthreads, as far as the map shows
# them linked, from Debian's copyright file of the package that holds them.
toolchain_notices() {
    local stage="$1" map="$2" compiler="$3"
    local libraries library path package members="" copyright=""
    # The toolchain's own libraries, by the paths the map gives them.
    libraries="$(sed -n '1,/^Discarded input sections/p' "$map" | grep -oE '^/[^ (]+\.(a|o)' | sort -u)"
    for library in $libraries; do
        path="$(realpath "$library")"
        package="$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)" || true
        case "$package" in
            mingw-w64-x86-64-dev)
                copyright="/usr/share/doc/$package/copyright"
                members+="$(linked_members "$map" "$(basename "$path")")"$'\n' ;;
        esac
    done
    [ -f "$copyright" ] || die "no copyright file of mingw-w64's runtime found for the libraries the map names"
    {
        echo "bubble-shooter.exe holds parts of mingw-w64's runtime and its threads library,"
        echo "winpthreads, linked statically. Their notices, as Debian's mingw-w64 package"
        echo "gives them ($copyright):"
        echo
        toolchain_paragraphs "$copyright" "$members"
        echo "GCC's runtime libraries, also linked in (libstdc++, libgcc, libssp, from"
        echo "$compiler), are under the GPL with the GCC Runtime Library Exception,"
        echo "which lets a program compiled with GCC carry them without a notice."
    } >"$stage/LICENSE-mingw-w64.txt"
}
