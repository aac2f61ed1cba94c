#!/usr/bin/env bash
# The README's six lists of Debian packages, to build, to test, the
# optional ones, the Windows build's and the browser's (to build, to test),
# in that order, must be the lists that the scripts install
# (scripts/common.sh): a package added to one and not the other would leave
# a distribution's build short of it, or the README asking for too much. So
# must the Depends of the README's autopkgtest stanza be what
# scripts/test-installed --no-install checks for, beside the package itself.
#
# check_readme.sh SOURCE_DIR
source "$1/scripts/common.sh"
set +e
status=0
mapfile -t lines < <(sed -n 's/^apt-get install //p' "$1/README.md")
names=(BUILD_PACKAGES TEST_REQUIRED_PACKAGES TEST_OPTIONAL_PACKAGES WINDOWS_PACKAGES WEB_PACKAGES WEB_TEST_PACKAGES)
[ ${#lines[@]} -eq ${#names[@]} ] || { echo "FAIL: the README has ${#lines[@]} apt-get install lines, not ${#names[@]}" >&2; exit 1; }
for i in "${!names[@]}"; do
    declare -n list="${names[i]}"
    [ "${lines[i]}" = "${list[*]}" ] || {
        echo "FAIL: the README's list $((i + 1)) is '${lines[i]}', scripts/common.sh's ${names[i]} '${list[*]}'" >&2
        status=1
    }
done
needed=("${BUILD_PACKAGES[@]}" "${TEST_REQUIRED_PACKAGES[@]}" "${E2E_OPTIONAL_PACKAGES[@]}")
depends="$(sed -n 's/^Depends: //p' "$1/README.md")"
want="@, $(printf '%s, ' "${needed[@]}")"
want="${want%, }"
[ "$depends" = "$want" ] || {
    echo "FAIL: the README's autopkgtest stanza depends on '$depends', not '$want'" >&2
    status=1
}
exit $status
