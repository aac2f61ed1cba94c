#!/usr/bin/env bash
# The model and the shell's arithmetic call no trigonometry of the C
# library, whose last bits differ from platform to platform: only the
# game's own (game/trig.h). Read from the libraries' undefined symbols, so
# that a call through any header, macro or template shows, and a comment or
# a name in a string does not.
#
# no_platform_trig.sh NM LIBRARY...
nm="$1"
shift
status=0
# The library's own functions must be there to be read, or an nm that read
# nothing would pass.
"$nm" "$@" 2>/dev/null | grep -q ' T _ZN4trig3sinEd$' || {
    echo "FAIL: $nm shows no trig::sin defined in $*" >&2
    exit 1
}
for library in "$@"; do
    calls="$("$nm" -u "$library" 2>/dev/null | awk '{ print $NF }' \
        | grep -E '^_*(sin|cos|tan|asin|acos|atan|atan2|sincos|sinh|cosh|tanh|asinh|acosh|atanh|sinpi|cospi)(f|l|f128)?(_finite)?(@.*)?$' \
        | sort -u | tr '\n' ' ')"
    if [ -n "$calls" ]; then
        echo "FAIL: $(basename "$library") calls the platform's trigonometry: $calls" >&2
        status=1
    fi
done
exit $status
