#!/usr/bin/env bash
# Installs what building and testing tubepi needs on Debian 12, as root or through sudo.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev
  qt6-base-dev libgl-dev
  xvfb xdotool x11-utils
  fonts-liberation
  locales
  desktop-file-utils appstream dpkg-dev file
  valgrind
  clang libclang-rt-14-dev
  libbenchmark-dev hyperfine time libxcb1-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${packages[@]}"

# The tests prove locale independence under a comma-separator locale.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  as_root sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  as_root locale-gen
fi
