#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the translation template, tubepi.pot, to $1: every text marked N_() in the sources
# below and the desktop entry's names, in Russian, as a translator starts from them.
# After a change of those texts: i18n/po/make-template.sh i18n/po/tubepi.pot, then
# msgmerge --update i18n/po/<code>.po i18n/po/tubepi.pot for each language in LINGUAS.
set -eu
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
options="--from-code=UTF-8 --no-location --package-name=tubepi --copyright-holder=tubepi
  --msgid-bugs-address=tubepi"
# shellcheck disable=SC2086
xgettext $options --language=C++ --keyword= --keyword=N_ --add-comments=TRANSLATORS: -o "$out" \
  core/pi_network.cpp core/coil_turns.cpp window/control_table.cpp i18n/texts.cpp
# shellcheck disable=SC2086
xgettext $options --join-existing --language=Desktop -o "$out" packaging/org.tubepi.Tubepi.desktop.in
