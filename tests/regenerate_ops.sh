#!/usr/bin/env bash
# Records the drawings the test RecordedOps compares with: every case of
# tests/data/ops/cases.txt run on samples/NUMBERS.DAT and the tickets of
# tests/data/tickets/NUMBERS.TKT, its ops written to the file the case
# names. Files no case names are removed. Nothing is replaced unless every case drew
# without a message. Run it only when a drawing is meant to change, and review git diff.
# Usage: regenerate_ops.sh KAZUYOMI_REPORT SOURCE_DIR
set -euo pipefail
report="$(realpath "$1")" src="$(realpath "$2")"
ops="$src/tests/data/ops"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$src/samples/NUMBERS.DAT" "$src/tests/data/tickets/NUMBERS.TKT" "$work/"
mkdir "$work/out"
while read -r name rest; do
  [[ -z $name || $name == \#* ]] && continue
  [ ! -e "$work/out/$name" ] || { echo "$name: named by two cases"; exit 1; }
  read -ra args <<<"$rest"
  if ! (cd "$work" && "$report" "${args[@]}") >"$work/out/$name" 2>"$work/err" ||
    [ -s "$work/err" ]; then
    echo "$name ($rest): $(cat "$work/err")"
    exit 1
  fi
done <"$ops/cases.txt"
find "$ops" -maxdepth 1 -type f ! -name cases.txt -delete
cp "$work"/out/* "$ops/"
echo "$(find "$work/out" -type f | wc -l) cases recorded in $ops"
