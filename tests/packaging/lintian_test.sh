#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lintian on the Debian packages that packaging_deb built: no error and no
# warning. lintian_test.sh BUILD_DIR SCRATCH_DIR VERSION PACKAGES_DIR
set -euo pipefail
packages=$4
source "$(dirname "$0")/installed_tree.sh"

debs=("$packages"/*.deb)
[[ -f ${debs[0]} ]] || fail "no packages in $packages"
command -v lintian >/dev/null || fail "lintian is not installed"
# Fails on an error or a warning; informational tags are shown but pass.
report=$(lintian --allow-root --fail-on error,warning --tag-display-limit 0 "${debs[@]}" 2>&1) ||
    fail "lintian:"$'\n'"$report"
echo "lintian: ${#debs[@]} packages without errors or warnings"
[[ -z $report ]] || echo "$report"
