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
# The Windows icon resource: the sizes Explorer asks for, as PNG entries.
python3 scripts/make-ico.py desktop/tessaly.ico \
  desktop/icons/{16x16,24x24,32x32,48x48,64x64,256x256}/apps/org.tessaly.Tessaly.png
echo "wrote desktop/tessaly.ico"
