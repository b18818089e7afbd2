# SPDX-License-Identifier: MIT
# Checks of an installed Dervolis under PREFIX (for example ROOT/usr), shared by
# the install and package tests: check_installed_tree PREFIX VERSION.
# Each standard file is checked by its own standard's checker. The environment
# gives the library folder under the prefix (DERVOLIS_LIBDIR, e.g.
# lib/x86_64-linux-gnu) and whether the Python module is built (DERVOLIS_PYTHON=1).
libdir=${DERVOLIS_LIBDIR:-lib/$(gcc -print-multiarch)}
with_python=${DERVOLIS_PYTHON:-1}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a checker; when it fails, the test fails with what the checker printed.
run_check() {
    local what=$1 output
    shift
    output=$("$@" 2>&1) || fail "$what:"$'\n'"$output"
}

check_installed_tree() {
    local prefix=$1 version=$2
    local app_id=lt.dervolis.Dervolis
    local desktop=$prefix/share/applications/$app_id.desktop
    local icon=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
    local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    local man=$prefix/share/man/man1

    local file
    for file in "$prefix/bin/dervolis" "$prefix/bin/dervolis-convert"; do
        [[ -f $file && -x $file ]] || fail "$file is not an installed program"
    done
    for file in "$desktop" "$icon" "$metainfo" "$man/dervolis.1.gz" "$man/dervolis-convert.1.gz"; do
        [[ -f $file && ! -x $file ]] || fail "$file is not installed as a plain file"
    done

    # The desktop entry: valid without even a hint, and pointing at what is installed.
    local report
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [[ -z $report ]] || fail "desktop-file-validate: $report"
    grep -qx "Exec=dervolis" "$desktop" || fail "the desktop entry does not start dervolis"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"

    # The AppStream metadata, checked with the desktop entry it launches.
    run_check "appstreamcli validate" appstreamcli validate --no-net --explain "$metainfo"
    run_check "appstreamcli validate-tree" appstreamcli validate-tree --no-net --explain "${prefix%/usr}"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not name release $version"
    grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metadata names no project licence"
    grep -q "<content_rating type=\"oars-1.1\"" "$metainfo" || fail "the metadata has no content rating"

    # The icon renders at menu and launcher sizes.
    local scratch
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    local size
    for size in 16 48 256; do
        rsvg-convert -w "$size" -h "$size" -o "$scratch/icon.png" "$icon" || fail "the icon does not render at $size px"
        [[ -s $scratch/icon.png ]] || fail "the icon renders empty at $size px"
    done

    # The manual pages format without a warning and say what they document.
    local page text
    for page in dervolis dervolis-convert; do
        report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man/$page.1.gz" 2>&1 >"$scratch/page") ||
            fail "man $page: $report"
        [[ -z $report ]] || fail "man $page warns: $report"
        text=$(tr -s ' ' <"$scratch/page")
        [[ $text == *"$page - convert numbers"* ]] || fail "man $page has no NAME line for $page"
        [[ $text == *"Dervolis $version"* ]] || fail "man $page does not name version $version"
    done

    # Each package's documentation folder has the changelog of this version and
    # the licence as a machine-readable Debian copyright file.
    local package packages=(dervolis libdervolis1 libdervolis-dev)
    ((with_python)) && packages+=(python3-dervolis)
    for package in "${packages[@]}"; do
        local doc=$prefix/share/doc/$package
        [[ $(dpkg-parsechangelog -l "$doc/changelog.gz" -S Version 2>&1) == "$version" ]] ||
            fail "$doc/changelog.gz does not read as a changelog of version $version"
        grep -qx "License: MIT" "$doc/copyright" && grep -q "Permission is hereby granted" "$doc/copyright" ||
            fail "$doc/copyright does not give the MIT licence"
        [[ $(sed -n 's/^Format: //p' "$doc/copyright") == https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/ ]] ||
            fail "$doc/copyright is not in the Debian copyright format"
    done

    check_installed_library "$prefix" "$version"

    # The installed converter works in a pipe, both ways, with the installed library.
    local -x LD_LIBRARY_PATH=$prefix/$libdir
    local words digits
    words=$(printf '21\n1000000\n' | "$prefix/bin/dervolis-convert" words) || fail "dervolis-convert words failed"
    [[ $words == $'Dvidešimt vienas\nVienas milijonas' ]] || fail "dervolis-convert words gave: $words"
    digits=$(printf '%s\n' "$words" | "$prefix/bin/dervolis-convert" digits) || fail "dervolis-convert digits failed"
    [[ $digits == $'21\n1000000' ]] || fail "dervolis-convert digits gave: $digits"
    [[ $("$prefix/bin/dervolis-convert" --version) == *"$version"* ]] || fail "dervolis-convert --version does not say $version"

    # The installed window program starts and keeps running until it is stopped.
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/dervolis" >"$scratch/log" 2>&1 || status=$?
    ((status == 124)) || fail "dervolis ended with status $status before it was stopped: $(<"$scratch/log")"
}

# The library for other programs: the shared object with its SONAME link, and
# the development files; the Python module imports from the tree.
check_installed_library() {
    local prefix=$1 version=$2
    local lib=$prefix/$libdir
    [[ -f $lib/libdervolis.so.1.0.0 && ! -L $lib/libdervolis.so.1.0.0 ]] || fail "no $lib/libdervolis.so.1.0.0"
    [[ $(readlink "$lib/libdervolis.so.1") == libdervolis.so.1.0.0 ]] || fail "libdervolis.so.1 does not link the library"
    [[ $(readlink "$lib/libdervolis.so") == libdervolis.so.1 ]] || fail "libdervolis.so does not link libdervolis.so.1"
    [[ -f $prefix/include/dervolis/dervolis.h ]] || fail "the header dervolis/dervolis.h is not installed"
    [[ -f $lib/cmake/Dervolis/DervolisConfig.cmake && -f $lib/cmake/Dervolis/DervolisConfigVersion.cmake ]] ||
        fail "the CMake package files are not installed"
    local pc
    pc=$(PKG_CONFIG_LIBDIR=$lib/pkgconfig pkg-config --modversion dervolis 2>&1) ||
        fail "pkg-config does not read dervolis.pc: $pc"
    [[ $pc == "$version" ]] || fail "dervolis.pc says version $pc"

    ((with_python)) || return 0
    local out
    out=$(cd / && LD_LIBRARY_PATH=$lib PYTHONPATH=$prefix/lib/python3/dist-packages /usr/bin/python3 -c '
import dervolis, sys
assert dervolis.__file__.startswith(sys.argv[1]), dervolis.__file__
print(dervolis.__version__, dervolis.words("12,05"), dervolis.digits("du šimtai trys"))
' "$prefix" 2>&1) || fail "python3 does not import the installed module: $out"
    [[ $out == "$version Dvylika sveikų penkios šimtosios 203" ]] || fail "the installed module gave: $out"
}
