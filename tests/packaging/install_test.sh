#!/usr/bin/env bash
# Installs a build with `cmake --install` into a scratch root and checks what a
# system gets: install_test.sh BUILD_DIR SCRATCH_DIR VERSION
set -euo pipefail
build=$1 root=$2/root version=$3
source "$(dirname "$0")/installed_tree.sh"

rm -rf "$root"
cmake --install "$build" --prefix "$root/usr" >/dev/null || fail "cmake --install failed"
check_installed_tree "$root/usr" "$version"

# Nothing is installed beside the files that were checked.
expected="bin/dervolis
bin/dervolis-convert
share/applications/lt.dervolis.Dervolis.desktop
share/doc/dervolis/changelog.gz
share/icons/hicolor/scalable/apps/lt.dervolis.Dervolis.svg
share/man/man1/dervolis-convert.1.gz
share/man/man1/dervolis.1.gz
share/metainfo/lt.dervolis.Dervolis.metainfo.xml"
installed=$(cd "$root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
echo "install: all checks passed"
