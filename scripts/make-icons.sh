#!/usr/bin/env bash
# Renders the PNG sizes of the icon from desktop/org.tessaly.Tessaly.svg into
# desktop/icons/ (the hicolor layout that `cmake --install` copies). Run it
# after changing the SVG; it needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 24 32 48 64 128 256 512; do
  target="desktop/icons/${size}x${size}/apps"
  mkdir -p "$target"
  rsvg-convert -w "$size" -h "$size" desktop/org.tessaly.Tessaly.svg -o "$target/org.tessaly.Tessaly.png"
done
echo "wrote desktop/icons/"
