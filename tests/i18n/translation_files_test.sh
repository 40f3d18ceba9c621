#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation files keep up with the code: the committed template holds exactly the texts
# the sources mark today, and every language listed translates each of them (msgcmp also fails
# on a text left untranslated or on a fuzzy one).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
po=$root/i18n/po
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$po/make-template.sh" "$work/tubepi.pot" 2>/dev/null
if ! diff -u -I '^"POT-Creation-Date:' "$po/tubepi.pot" "$work/tubepi.pot"; then
  echo "i18n/po/tubepi.pot is out of date: run i18n/po/make-template.sh i18n/po/tubepi.pot" >&2
  exit 1
fi
for language in $(grep -v '^#' "$po/LINGUAS"); do
  msgfmt --check -o /dev/null "$po/$language.po"
  if ! msgcmp "$po/$language.po" "$po/tubepi.pot"; then
    echo "$language.po: run msgmerge --update i18n/po/$language.po i18n/po/tubepi.pot and translate" >&2
    exit 1
  fi
  if [ -n "$(msgattrib --only-fuzzy --no-obsolete "$po/$language.po")" ]; then
    echo "$language.po has fuzzy translations" >&2
    exit 1
  fi
done
