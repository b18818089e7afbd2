#!/usr/bin/env bash
# Builds the Debian package of a build with CPack and checks its control data,
# its contents and, unpacked into a scratch root, the installed tree:
# package_test.sh BUILD_DIR SCRATCH_DIR VERSION
set -euo pipefail
build=$1 scratch=$2 version=$3
source "$(dirname "$0")/installed_tree.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(<"$scratch/cpack.log")"
package=$scratch/dervolis_${version}_$(dpkg --print-architecture).deb
[[ -f $package ]] || fail "no package $package: $(ls "$scratch")"

field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == dervolis ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no Maintainer or Description"

# The dependencies come from the libraries the programs link, with versions.
depends=$(field Depends)
for library in libc6 libstdc++6 libicu libqt6core6 libqt6gui6 libqt6widgets6; do
    pattern="(^|, )${library//+/\\+}[0-9]* \(>= [^)]+\)"
    [[ $depends =~ $pattern ]] || fail "Depends lacks a versioned $library: $depends"
done

# Files owned by root, programs executable, data read-only.
listing=$(dpkg-deb -c "$package")
while read -r mode owner _ _ _ path; do
    [[ $owner == root/root ]] || fail "$path is owned by $owner"
    case $path in
    */) [[ $mode == drwxr-xr-x ]] || fail "$path has mode $mode" ;;
    ./usr/bin/*) [[ $mode == -rwxr-xr-x ]] || fail "$path has mode $mode" ;;
    *) [[ $mode == -rw-r--r-- ]] || fail "$path has mode $mode" ;;
    esac
done <<<"$listing"
[[ $listing != *" ./usr/local/"* ]] || fail "the package installs into /usr/local"

# The programs are stripped and carry no search path of their own.
dpkg-deb -x "$package" "$scratch/root"
for program in "$scratch/root/usr/bin/"*; do
    ! readelf -S --wide "$program" | grep -q '\.symtab' || fail "$program is not stripped"
    ! readelf -d "$program" | grep -Eq 'RPATH|RUNPATH' || fail "$program has a library search path"
done

check_installed_tree "$scratch/root/usr" "$version"
echo "package: all checks passed"
