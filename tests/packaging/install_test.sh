#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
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
include/dervolis/dervolis.h
LIBDIR/cmake/Dervolis/DervolisConfig.cmake
LIBDIR/cmake/Dervolis/DervolisConfigVersion.cmake
LIBDIR/cmake/Dervolis/DervolisTargets-CONFIG.cmake
LIBDIR/cmake/Dervolis/DervolisTargets.cmake
LIBDIR/libdervolis.so
LIBDIR/libdervolis.so.1
LIBDIR/libdervolis.so.1.0.0
LIBDIR/pkgconfig/dervolis.pc"
if ((with_python)); then
    expected+="
lib/python3/dist-packages/dervolis/__init__.py
lib/python3/dist-packages/dervolis/__init__.pyi
lib/python3/dist-packages/dervolis/dask.py
lib/python3/dist-packages/dervolis/_dervolis$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
lib/python3/dist-packages/dervolis/py.typed"
fi
expected+="
share/applications/lt.dervolis.Dervolis.desktop"
for package in dervolis libdervolis-dev libdervolis1 $( ((with_python)) && echo python3-dervolis); do
    expected+="
share/doc/$package/changelog.gz
share/doc/$package/copyright"
done
expected+="
share/icons/hicolor/scalable/apps/lt.dervolis.Dervolis.svg
share/man/man1/dervolis-convert.1.gz
share/man/man1/dervolis.1.gz
share/metainfo/lt.dervolis.Dervolis.metainfo.xml"
expected=$(LC_ALL=C sort <<<"${expected//LIBDIR/$libdir}")
installed=$(cd "$root/usr" && find . ! -type d | sed 's|^\./||; s|DervolisTargets-[a-z]*\.cmake|DervolisTargets-CONFIG.cmake|' |
    LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
echo "install: all checks passed"
