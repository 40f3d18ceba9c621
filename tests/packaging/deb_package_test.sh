#!/usr/bin/env bash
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

# lintian rates a missing BINDNOW as information only, so hardening tags are looked for by name.
if ! lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    grep -q ': hardening-' "$scratch/lintian.log"; then
  cat "$scratch/lintian.log"
  echo "lintian objects to the package"
  exit 1
fi

dpkg -x "$deb" "$scratch/root"
bash "$end_to_end" "$scratch/root/usr/bin/tubepi"
