#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb, checks that its dependencies were computed and that lintian finds no error,
# no warning and no missing hardening, unpacks it into a scratch root and starts the unpacked
# program under X with the end-to-end check.
# Usage: deb_package_test.sh BUILD_DIR END_TO_END_SCRIPT
set -euo pipefail
build_dir=$1
end_to_end=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log") ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Qt is missing from Depends"; exit 1; }
# The package that brings the X11 platform plugin, which Qt loads at run time.
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)
plugin_package=$(dpkg -S "$plugin" | cut -d: -f1)
grep -Eq "(^|, )$plugin_package( |,|$)" <<<"$depends" ||
  { echo "Depends does not name $plugin_package, which brings the platform plugin"; exit 1; }

bash "$(dirname "$0")/lintian_clean.sh" "$deb"

dpkg -x "$deb" "$scratch/root"
bash "$end_to_end" "$scratch/root/usr/bin/tubepi"
