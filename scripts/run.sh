#!/usr/bin/env bash
# Starts the program in its own working directory, seeded from samples/ on first use;
# an existing NUMBERS.DAT there is kept.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
work="${KAZUYOMI_WORKDIR:-${XDG_DATA_HOME:-$HOME/.local/share}/kazuyomi}"
mkdir -p "$work"
for f in NUMBERS.DAT NUMBERS.ENV; do
  [ -e "$work/$f" ] || cp "$src/samples/$f" "$work/$f"
done
cd "$work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting without a visible window (QT_QPA_PLATFORM=offscreen)." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec "$src/build/kazuyomi"
