#!/usr/bin/env bash
# Draws the program's icon files with ImageMagick: the same picture as the window icon of
# config/window_icon.cpp (a dark rounded square, an upward chevron with a cyan left and a pink
# right stroke, a short white bar below the apex), given on a 32-unit grid. Each size is drawn
# eight times larger and reduced, which smooths the edges.
#
# Usage: config/icons/draw_icons.sh   (writes the files beside itself and ui/static/favicon.png)
set -euo pipefail
out=$(cd "$(dirname "$0")" && pwd)

draw() {
  local size=$1 file=$2
  local big=$((size * 8))
  unit() { awk -v v="$1" -v s="$big" 'BEGIN { printf "%.2f", v * s / 32 }'; }
  convert -size "${big}x${big}" xc:none \
    -fill '#0e131a' -draw "roundrectangle 0,0 $((big - 1)),$((big - 1)) $(unit 6),$(unit 6)" \
    -fill none -stroke '#20e6ff' -strokewidth "$(unit 3.6)" \
    -draw "stroke-linecap round line $(unit 8),$(unit 21) $(unit 16),$(unit 9)" \
    -stroke '#ff5d7b' -draw "stroke-linecap round line $(unit 16),$(unit 9) $(unit 24),$(unit 21)" \
    -stroke '#ffffff' -strokewidth "$(unit 2.4)" \
    -draw "stroke-linecap round line $(unit 13.5),$(unit 24) $(unit 18.5),$(unit 24)" \
    -filter Box -resize "${size}x${size}" -depth 8 -define png:color-type=6 "$file"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
draw 32 "$out/32x32.png"
draw 128 "$out/128x128.png"
draw 256 "$out/128x128@2x.png"
for size in 16 24 48; do draw "$size" "$tmp/$size.png"; done
convert "$tmp/16.png" "$tmp/24.png" "$out/32x32.png" "$tmp/48.png" "$out/128x128@2x.png" \
  "$out/icon.ico"
cp "$out/32x32.png" "$out/../../ui/static/favicon.png"
