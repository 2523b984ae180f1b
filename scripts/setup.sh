#!/usr/bin/env bash
# Installs what the project needs from Debian's packages when it is missing, then
# configures and builds into build/. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake make pkg-config clang-format librsvg2-bin
  qt6-base-dev libgl-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
  fonts-ipafont-gothic fonts-ipafont-mincho
  nlohmann-json3-dev libcsv-dev libboost-math-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dpkg-dev file desktop-file-utils appstream lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
