#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a build with CPack and checks their control
# data, their contents and, unpacked into a scratch root, the installed tree:
# package_test.sh BUILD_DIR SCRATCH_DIR VERSION
# The packages stay in SCRATCH_DIR and the unpacked tree in SCRATCH_DIR/root for
# the lintian and consumer tests.
set -euo pipefail
build=$1 scratch=$2 version=$3
source "$(dirname "$0")/installed_tree.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(<"$scratch/cpack.log")"
rm -rf "$scratch/_CPack_Packages"

architecture=$(dpkg --print-architecture)
packages=(dervolis libdervolis1 libdervolis-dev)
((with_python)) && packages+=(python3-dervolis)
declare -A sections=([dervolis]=utils [libdervolis1]=libs [libdervolis-dev]=libdevel
    [python3-dervolis]=python)
built=$(cd "$scratch" && ls -- *.deb | LC_ALL=C sort)
wanted=$(for package in "${packages[@]}"; do echo "${package}_${version}_$architecture.deb"; done | LC_ALL=C sort)
[[ $built == "$wanted" ]] || fail "cpack built:"$'\n'"$built"$'\n'"instead of:"$'\n'"$wanted"

# A versioned dependency on one of the packages of PATTERN in the Depends field.
needs() { # package library-pattern
    local depends pattern="(^|, )$2 \(>= [^)]+\)"
    depends=$(dpkg-deb -f "$scratch/$1_${version}_$architecture.deb" Depends)
    [[ $depends =~ $pattern ]] || fail "$1: Depends lacks a versioned $2: $depends"
}

owners=
for package in "${packages[@]}"; do
    deb=$scratch/${package}_${version}_$architecture.deb
    field() { dpkg-deb -f "$deb" "$1"; }
    [[ $(field Package) == "$package" ]] || fail "Package: $(field Package) in $deb"
    [[ $(field Version) == "$version" ]] || fail "$package: Version: $(field Version)"
    [[ $(field Maintainer) == "Dervolis developers <dervolis@dervolis.lt>" ]] ||
        fail "$package: Maintainer: $(field Maintainer)"
    [[ $(field Section) == "${sections[$package]}" ]] || fail "$package: Section: $(field Section)"
    [[ -n $(field Description) ]] || fail "$package: no Description"

    # Files owned by root, programs executable, data and libraries not.
    listing=$(dpkg-deb -c "$deb")
    while read -r mode owner _ _ _ path _; do
        [[ $owner == root/root ]] || fail "$package: $path is owned by $owner"
        case $mode:$path in
        d*) [[ $mode == drwxr-xr-x ]] || fail "$package: $path has mode $mode" ;;
        l*) ;;
        *:./usr/bin/*) [[ $mode == -rwxr-xr-x ]] || fail "$package: $path has mode $mode" ;;
        *) [[ $mode == -rw-r--r-- ]] || fail "$package: $path has mode $mode" ;;
        esac
        [[ $mode == d* ]] || owners+="$path"$'\n'
    done <<<"$listing"
    [[ $listing != *" ./usr/local/"* ]] || fail "$package installs into /usr/local"
    dpkg-deb -x "$deb" "$scratch/root"
done
duplicates=$(sort <<<"$owners" | uniq -d)
[[ -z $duplicates ]] || fail "files in more than one package: $duplicates"

# Dependencies computed from what the binaries link, with versions; between the
# project's own packages too.
for library in libc6 'libstdc\+\+6' libicu[0-9]+ libqt6core6 libqt6gui6 libqt6widgets6; do
    needs dervolis "$library"
done
for library in libc6 'libstdc\+\+6' libicu[0-9]+; do
    needs libdervolis1 "$library"
done
if readelf -d "$scratch/root/usr/bin/dervolis-convert" | grep -q 'NEEDED.*libdervolis\.so\.1'; then
    needs dervolis libdervolis1
fi
[[ $(dpkg-deb -f "$scratch/libdervolis-dev_${version}_$architecture.deb" Depends) == "libdervolis1 (= $version)" ]] ||
    fail "libdervolis-dev does not depend on exactly libdervolis1 $version"
if ((with_python)); then
    needs python3-dervolis libdervolis1
    python=$(/usr/bin/python3 -c 'import sys; print(f"{sys.version_info[0]}.{sys.version_info[1]}")')
    [[ $(dpkg-deb -f "$scratch/python3-dervolis_${version}_$architecture.deb" Depends) == *"python3 (>= $python)"* ]] ||
        fail "python3-dervolis does not depend on python3 $python"
fi

# apt can install the packages together: every dependency names a real package
# (a simulation; nothing is installed).
report=$(cd "$scratch" && apt-get -s -o Debug::NoLocking=1 install \
    $(for package in "${packages[@]}"; do echo "./${package}_${version}_$architecture.deb"; done) 2>&1) ||
    fail "apt cannot install the packages: $report"
for package in "${packages[@]}"; do
    grep -Eq "^Inst $package |^$package is already the newest version" <<<"$report" ||
        fail "apt would not install $package: $report"
done

# The library package declares what it provides and has ldconfig run by trigger.
control=$scratch/control
dpkg-deb -e "$scratch/libdervolis1_${version}_$architecture.deb" "$control"
[[ $(<"$control/shlibs") == "libdervolis 1 libdervolis1 (>= $version)" ]] ||
    fail "libdervolis1's shlibs: $(<"$control/shlibs")"
grep -qx "activate-noawait ldconfig" "$control/triggers" || fail "libdervolis1 has no ldconfig trigger"
[[ ! -e $control/postinst && ! -e $control/postrm ]] || fail "libdervolis1 has maintainer scripts"

# Binaries are stripped and carry no search path of their own.
while read -r binary; do
    ! readelf -S --wide "$binary" | grep -q '\.symtab' || fail "$binary is not stripped"
    ! readelf -d "$binary" | grep -Eq 'RPATH|RUNPATH' || fail "$binary has a library search path"
done < <(find "$scratch/root" -type f \( -path '*/bin/*' -o -name '*.so*' \))

check_installed_tree "$scratch/root/usr" "$version"
echo "package: all checks passed"
