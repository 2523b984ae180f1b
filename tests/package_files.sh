#!/usr/bin/env bash
# The files of the Debian package that cpack builds, against tests/data/package-files.txt.
# Usage: package_files.sh CPACK BUILD_DIR SOURCE_DIR
set -euo pipefail
cpack="$1" build="$2" src="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" ||
  { cat "$out/cpack.log"; exit 1; }
deb=("$out"/kazuyomi_*_*.deb)
[ -f "${deb[0]}" ] || { echo "no kazuyomi_<version>_<arch>.deb"; exit 1; }
dpkg-deb -c "${deb[0]}" | awk '$1 !~ /^d/ { print $6 }' | sort >"$out/files.txt"
diff -u "$src/tests/data/package-files.txt" "$out/files.txt"
deps="$(dpkg-deb -f "${deb[0]}" Depends)"
# libqt6network6 brings the TLS plugin and OpenSSL that the download's https needs.
for dep in fonts-ipafont-gothic fonts-ipafont-mincho libqt6widgets6 libqt6network6 libc6; do
  [[ ", $deps," == *", $dep"[\ ,]* ]] || { echo "Depends lacks $dep: $deps"; exit 1; }
done
