#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What libdervolis shows other programs: abi_check.sh LIBRARY PUBLIC_HEADER.
# The SONAME is versioned; the exported symbols are exactly the names the header
# declares (no internals, no standard-library instantiations), all in the
# version node DERVOLIS_1; the header includes nothing but standard headers.
set -euo pipefail
library=$1 header=$2

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ $soname == libdervolis.so.1 ]] || fail "SONAME is \"$soname\", not libdervolis.so.1"

# The names that the header declares: its exported functions and the exception.
public=$(sed -n 's/^DERVOLIS_EXPORT .*[ *]\([a-z_][a-z_]*\)(.*/\1/p' "$header" | sort -u)
public+=$'\n'NumberError
[[ $public == *words* ]] || fail "no exported function found in $header"

exported=$(nm -D --defined-only "$library" | awk '{ $1 = ""; $2 = ""; sub(/^ +/, ""); print }')
[[ -n $exported ]] || fail "the library exports nothing"
seen=
while read -r symbol; do
    [[ $symbol == DERVOLIS_1 ]] && continue
    [[ $symbol == *@@DERVOLIS_1 ]] || fail "$symbol is not in the version node DERVOLIS_1"
    name=$(c++filt <<<"${symbol%@@*}")
    plain=${name#typeinfo for }
    plain=${plain#typeinfo name for }
    plain=${plain#vtable for }
    [[ $plain =~ ^dervolis::([A-Za-z_]+)(\[abi:cxx11\])?(::|\(|$) ]] ||
        fail "exported symbol outside the public API: $name"
    grep -qx "${BASH_REMATCH[1]}" <<<"$public" ||
        fail "exported symbol not declared in the public header: $name"
    seen+="${BASH_REMATCH[1]}"$'\n'
done <<<"$exported"

# Every function of the header is exported (no DERVOLIS_EXPORT forgotten).
while read -r name; do
    grep -qx "$name" <<<"$seen" || fail "dervolis::$name is declared but not exported"
done <<<"$public"

# The installed header shows none of the internals.
includes=$(grep -E '^#include' "$header" | grep -v -E '^#include <[a-z_]+>$' || true)
[[ -z $includes ]] || fail "the public header includes more than standard headers: $includes"
! grep -qE 'namespace (detail|numbers|convert|lexicon)|keisti' "$header" ||
    fail "the public header names internals"
echo "abi: $(wc -l <<<"$exported") symbols, all of the public API"
