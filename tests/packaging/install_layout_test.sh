#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop expects to find there.
set -euo pipefail
build_dir=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build_dir" --prefix "$stage/usr" >/dev/null

for file in bin/tubepi \
            share/applications/org.tubepi.Tubepi.desktop \
            share/metainfo/org.tubepi.Tubepi.metainfo.xml \
            share/icons/hicolor/32x32/apps/tubepi.png \
            share/icons/hicolor/64x64/apps/tubepi.png \
            share/icons/hicolor/scalable/apps/tubepi.svg \
            share/man/man1/tubepi.1.gz \
            share/man/man1/tubepi-sheet.1.gz \
            share/man/ru/man1/tubepi.1.gz \
            share/doc/tubepi/copyright \
            share/doc/tubepi/changelog.gz; do
  [ -s "$stage/usr/$file" ] || { echo "missing: $file"; exit 1; }
done
# The print module, loaded on the first print from the library directory beside bin/.
[ -n "$(find "$stage/usr" -path "*/tubepi/plugins/tubepi-print.so" -size +0)" ] || { echo "missing: tubepi/plugins/tubepi-print.so"; exit 1; }
file "$stage/usr/share/icons/hicolor/32x32/apps/tubepi.png" | grep -q '32 x 32'
file "$stage/usr/share/icons/hicolor/64x64/apps/tubepi.png" | grep -q '64 x 64'

desktop-file-validate "$stage/usr/share/applications/org.tubepi.Tubepi.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.tubepi.Tubepi.metainfo.xml"
echo "install layout ok"
