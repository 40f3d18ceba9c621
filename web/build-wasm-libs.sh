#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GMP and MPFR for WebAssembly with emcc, from Debian's own source packages, into
# WORK_DIR/prefix (WORK_DIR defaults to build-web/wasm-libs; the web build gives it the user's
# cache). The sources come through a sources list kept in WORK_DIR, made from the system's own
# Debian mirror; the system's apt configuration is only read. A build is kept under the package's Debian version, so a
# second run with the same versions builds nothing.
# Usage: web/build-wasm-libs.sh [WORK_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mkdir -p "${1:-$root/build-web/wasm-libs}" && cd "${1:-$root/build-web/wasm-libs}" && pwd)"
prefix="$work/prefix"
jobs="${TUBEPI_JOBS:-2}"
# emcc's own JavaScript tools find their modules (acorn) where Debian puts them.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The Debian mirror and release the system itself uses, read from its sources.
. /etc/os-release
codename="${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}"
mirror=""
for file in /etc/apt/sources.list.d/*.sources; do
  [ -r "$file" ] || continue
  mirror=$(awk -v suite="$codename" '
    /^$/ { if (uri != "" && ok) { print uri; exit } uri = ""; ok = 0 }
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) ok = 1 }
    END { if (uri != "" && ok) print uri }' "$file" | head -1)
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ]; then
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk -v suite="$codename" '$1 == "deb" && $0 !~ /\[/ && $3 == suite { print $2; exit }')
fi
[ -n "$mirror" ] || { echo "no Debian mirror for $codename found in the system's apt sources" >&2; exit 1; }

apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/etc/preferences.d"
cat >"$apt_dir/etc/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main
LIST
apt_options=(
  -o Dir::Etc::SourceList="$apt_dir/etc/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts="$apt_dir/etc/preferences.d"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
  -o Dir::State::Status=/dev/null -o APT::Sandbox::User="$(id -un)" -q
)
if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' 2>/dev/null)" ]; then
  apt-get "${apt_options[@]}" update >/dev/null
fi

source_version() {
  apt-cache "${apt_options[@]}" showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

# fetch PACKAGE: unpacks its Debian source (with Debian's patches) and prints the folder.
fetch() {
  local package=$1 version
  version=$(source_version "$package")
  [ -n "$version" ] || { echo "no source package $package in $mirror $codename" >&2; exit 1; }
  # No colon of an epoch in the path: make cannot take one.
  local dir="$work/src/$package-${version//:/_}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get "${apt_options[@]}" source "$package=$version" >/dev/null)
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

gmp_version=$(source_version gmp)
mpfr_version=$(source_version mpfr4)
stamp="$prefix/.built-gmp-$gmp_version-mpfr-$mpfr_version"
if [ -f "$stamp" ]; then
  echo "GMP $gmp_version and MPFR $mpfr_version for WebAssembly: already built in $prefix"
  exit 0
fi
rm -rf "$prefix" && mkdir -p "$prefix"

# emcc starts Python for every file, which makes the some thousand compilations of the two
# libraries slow; a compilation alone goes straight to emcc's clang with emcc's own flags for
# it (as `EMCC_DEBUG=1 emcc -c` shows them), and only linking goes through emcc. Likewise
# libtool, whose shell costs more than a compilation: web/static-libtool.sh makes the archives.
emscripten_version=$(emcc -dumpversion)
IFS=. read -r em_major em_minor em_tiny <<<"$emscripten_version"
clang=$(command -v clang-14 || command -v clang)
mkdir -p "$work/bin"
cat >"$work/bin/wasm-cc" <<WRAPPER
#!/bin/sh
case " \$* " in
  *" -c "*|*" -E "*)
    exec $clang -target wasm32-unknown-emscripten -DEMSCRIPTEN -D__EMSCRIPTEN_major__=$em_major \\
      -D__EMSCRIPTEN_minor__=$em_minor -D__EMSCRIPTEN_tiny__=$em_tiny -fignore-exceptions \\
      -fvisibility=default -mllvm -combiner-global-alias-analysis=false -mllvm -enable-emscripten-sjlj \\
      -mllvm -disable-lsr -D_LIBCPP_ABI_VERSION=2 -fno-threadsafe-statics -Dunix -D__unix -D__unix__ \\
      -Werror=implicit-function-declaration -Xclang -iwithsysroot/include/SDL \\
      --sysroot=/usr/share/emscripten/cache/sysroot -Xclang -iwithsysroot/include/compat "\$@" ;;
esac
exec emcc "\$@"
WRAPPER
chmod +x "$work/bin/wasm-cc"

gmp_src=$(fetch gmp)
# Debian's repacked tarball has no manual; its build needs only a Makefile there.
if [ ! -f "$gmp_src/doc/Makefile.in" ]; then
  mkdir -p "$gmp_src/doc"
  printf 'all:\ninstall:\ninstall-data:\ninstall-exec:\ncheck:\nclean:\ndistclean:\n\trm -f Makefile\n' \
    >"$gmp_src/doc/Makefile.in"
fi
rm -rf "$work/build/gmp" && mkdir -p "$work/build/gmp"
(
  cd "$work/build/gmp"
  # No assembly and the generic C code, with 64-bit limbs as the extended type needs.
  limb=longlong emconfigure "$gmp_src/configure" CC="$work/bin/wasm-cc" --host=none --prefix="$prefix" --disable-assembly \
    --enable-static --disable-shared \
    gmp_cv_c_double_format="IEEE little endian" CFLAGS="-O2" >configure.log 2>&1 ||
    { tail -40 configure.log >&2; exit 1; }
  emmake make -j"$jobs" LIBTOOL="$root/web/static-libtool.sh" >make.log 2>&1 || { tail -40 make.log >&2; exit 1; }
  mkdir -p "$prefix/lib" "$prefix/include"
  cp .libs/libgmp.a "$prefix/lib/"
  cp gmp.h "$prefix/include/"
)

mpfr_src=$(fetch mpfr4)
rm -rf "$work/build/mpfr" && mkdir -p "$work/build/mpfr"
(
  cd "$work/build/mpfr"
  emconfigure "$mpfr_src/configure" CC="$work/bin/wasm-cc" --host=none --prefix="$prefix" --with-gmp="$prefix" \
    --enable-static --disable-shared \
    mpfr_cv_c_double_format="IEEE double, little endian" \
    mpfr_cv_c_long_double_format="IEEE quad, little endian" CFLAGS="-O2" >configure.log 2>&1 ||
    { tail -40 configure.log >&2; exit 1; }
  emmake make -j"$jobs" -C src LIBTOOL="$root/web/static-libtool.sh" >make.log 2>&1 ||
    { tail -40 make.log >&2; exit 1; }
  cp src/.libs/libmpfr.a "$prefix/lib/"
  cp "$mpfr_src/src/mpfr.h" "$prefix/include/"
)
touch "$stamp"
echo "GMP $gmp_version and MPFR $mpfr_version for WebAssembly: built in $prefix"
