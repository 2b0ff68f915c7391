#!/usr/bin/env bash
# Builds the bitmap font maker and writes the three fonts to data/fonts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
c++ -std=c++20 -O2 -Wall -Wextra tools/bitmapFonts/make_bitmap_fonts.cpp -o "$out/make_bitmap_fonts" \
  $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image)
mkdir -p data/fonts
"$out/make_bitmap_fonts" data/fonts/
