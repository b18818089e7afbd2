#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes screenshots of the real window on a virtual X display (Xvfb).
#
#   scripts/screenshot.sh [--scale FACTOR] [--click SECONDS] OUTPUT.png [SECONDS ...]
#
# Starts the window program, and SECONDS after its start (1 by default) saves the
# window as OUTPUT.png; with several SECONDS it saves OUTPUT-<seconds>s.png for
# each. --click clicks the window's surface, outside the fields, at that moment
# (needs xdotool). --scale runs the program at that Qt scale factor (e.g. 2 for a
# high-resolution screen; QT_SCALE_FACTOR from the environment otherwise, 1 when
# unset): the virtual screen grows with it, so that it holds 1024x768 logical
# pixels, and the picture has FACTOR times the window's pixels each way. The
# program is taken from $DERVOLIS_BUILD_DIR (build-ui by default; build/ when
# that has it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    sed -n '3,14p' "$0" >&2
    exit 2
}

click=
scale=${QT_SCALE_FACTOR:-1}
while (($#)); do
    case $1 in
    --click) (($# >= 2)) || usage; click=$2; shift 2 ;;
    --scale) (($# >= 2)) || usage; scale=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
    esac
done
(($# >= 1)) || usage
if ! awk -v f="$scale" 'BEGIN { exit !(f ~ /^[0-9]+(\.[0-9]+)?$/ && f >= 0.5 && f <= 4) }'; then
    echo "screenshot.sh: scale factor \"$scale\" is not a number from 0.5 to 4" >&2
    exit 2
fi
# Device pixels of a logical length at the scale factor, rounded up.
scaled() {
    awk -v n="$1" -v f="$scale" 'BEGIN { d = n * f; printf "%d", (d == int(d) ? d : int(d) + 1) }'
}
output=$1
shift
moments=("$@")
((${#moments[@]})) || moments=(1)

build=${DERVOLIS_BUILD_DIR:-$root/build-ui}
[[ -x $build/app/dervolis || ! -x $root/build/app/dervolis ]] || build=$root/build
program=$build/app/dervolis
if [[ ! -x $program ]]; then
    echo "screenshot.sh: $program not found; build the target dervolis first" >&2
    exit 1
fi
for tool in Xvfb xwd convert; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done
if [[ -n $click ]] && ! command -v xdotool >/dev/null; then
    echo "screenshot.sh: --click needs xdotool" >&2
    exit 1
fi

# A free display number.
display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 "$(scaled 1024)x$(scaled 768)x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=:$display
for _ in $(seq 50); do
    xwd -root -silent >/dev/null 2>&1 && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
app=$!
start=$(date +%s%N)

# Waits until SECONDS (a decimal number) after the program's start.
wait_until() {
    local left
    left=$(awk -v at="$1" -v start="$start" -v now="$(date +%s%N)" \
        'BEGIN { left = at - (now - start) / 1e9; printf "%.3f", (left > 0 ? left : 0) }')
    sleep "$left"
}

# The moments to act at, in order: shots, and the click.
events=()
for moment in "${moments[@]}"; do events+=("$moment shot"); done
[[ -z $click ]] || events+=("$click click")
mapfile -t events < <(printf '%s\n' "${events[@]}" | sort -g)

mkdir -p "$(dirname "$output")"
for event in "${events[@]}"; do
    read -r moment action <<<"$event"
    wait_until "$moment"
    if [[ $action == click ]]; then
        window=$(xdotool search --name '^Dervolis$' | head -n 1)
        xdotool mousemove --window "$window" "$(scaled 350)" "$(scaled 3)" click 1
        continue
    fi
    if ((${#moments[@]} == 1)); then
        file=$output
    else
        file=${output%.png}-${moment}s.png
    fi
    xwd -silent -name Dervolis | convert xwd:- "png:$file"
    echo "$file"
done
