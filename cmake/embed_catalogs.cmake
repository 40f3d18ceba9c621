# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DOUTPUT=catalogs.cpp "-DCATALOGS=|en=/path/en.mo|de=/path/de.mo" -P embed_catalogs.cmake
# Writes the compiled message catalogs into a C++ source as byte arrays, in the order given.
string(REGEX REPLACE "^\\|" "" CATALOGS "${CATALOGS}")
string(REPLACE "|" ";" CATALOGS "${CATALOGS}")
set(arrays "")
set(entries "")
set(index 0)
foreach(pair IN LISTS CATALOGS)
  string(REGEX REPLACE "=.*" "" code "${pair}")
  string(REGEX REPLACE "^[^=]*=" "" file "${pair}")
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  string(APPEND arrays "constexpr unsigned char kCatalog${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${code}\", kCatalog${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made at build time from the translation files; do not edit.
#include \"i18n/compiled_catalogs.h\"

namespace tubepi::i18n {

namespace {

${arrays}
constexpr CompiledCatalog kCatalogs[] = {
${entries}};

}  // namespace

std::span<const CompiledCatalog> CompiledCatalogs() { return kCatalogs; }

}  // namespace tubepi::i18n
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
