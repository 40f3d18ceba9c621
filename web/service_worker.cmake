# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker from its template: @FILES@ the site's files (but the module's copy
# for pages opened from disk, which no server sends), @DIGEST@ their digest.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js tubepi-disk.js)
list(SORT files)
set(digests "")
set(list "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests ${digest})
  string(APPEND list "  './${file}',\n")
endforeach()
string(SHA256 DIGEST "${digests}")
string(SUBSTRING ${DIGEST} 0 16 DIGEST)
set(FILES "${list}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
