#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Other programs on the installed packages: runs the examples of the README's
# "Use it from your program" as printed (a C++ program built with CMake's
# find_package and with pkg-config, a Python script) against the packages that
# packaging_deb unpacked into a scratch root.
# consumers_test.sh BUILD_DIR SCRATCH_DIR VERSION PACKAGES_DIR README
set -euo pipefail
scratch=$2 packages=$4 readme=$5
source "$(dirname "$0")/installed_tree.sh"

root=$packages/root
[[ -d $root/usr ]] || fail "no unpacked packages in $root"
rm -rf "$scratch"
mkdir -p "$scratch"

# The scratch root stands in for /usr: the tools are told to look there.
export CMAKE_PREFIX_PATH=$root/usr
export PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$root/usr/$libdir/pkgconfig
export LD_LIBRARY_PATH=$root/usr/$libdir
export PYTHONPATH=$root/usr/lib/python3/dist-packages
# Debian's python3 and compilers, not others found first on PATH.
export PATH=/usr/bin:/bin
unset CMAKE_GENERATOR CXXFLAGS LDFLAGS
exec /usr/bin/python3 "$(dirname "$0")/readme_examples.py" "$readme" "$scratch" "$root" "$with_python"
