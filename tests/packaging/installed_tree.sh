# Checks of an installed Dervolis under PREFIX (for example ROOT/usr), shared by
# the install and package tests: check_installed_tree PREFIX VERSION.
# Each standard file is checked by its own standard's checker.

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

    # The changelog reads as a Debian changelog of this version.
    [[ $(dpkg-parsechangelog -l "$prefix/share/doc/dervolis/changelog.gz" -S Version 2>&1) == "$version" ]] ||
        fail "the changelog does not read as one of version $version"

    # The installed converter works in a pipe, both ways.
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
