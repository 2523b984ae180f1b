#!/usr/bin/env bash
# The metadata's screenshots are made from the sample draws, each a whole 1280x800 frame.
# Usage: screenshots.sh TOOL SOURCE_DIR
set -euo pipefail
tool="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$src/samples/NUMBERS.DAT" "$work/"
(cd "$work" && QT_QPA_PLATFORM=offscreen "$tool" "$work/out")
for shot in reports graph; do
  png="$work/out/$shot.png"
  [ -f "$png" ] || { echo "no $shot.png"; exit 1; }
  # The IHDR width and height, big-endian, at bytes 16 to 23.
  size="$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')"
  [ "$size" = 1280x800 ] || { echo "$shot.png is $size"; exit 1; }
  grep -q "<image>https://.*/$shot.png</image>" "$src/resources/kazuyomi.metainfo.xml" ||
    { echo "the metadata does not show $shot.png"; exit 1; }
done
