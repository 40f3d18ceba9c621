#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for libtool when GMP and MPFR are built for WebAssembly, where only static
# archives are made: libtool's shell costs more than compiling a file does. Handles what their
# Makefiles ask of it: --mode=compile (an object and its .lo), --mode=link (an archive, whose
# .la lists the objects in it, for a library made of others).
set -euo pipefail
mode=""
args=()
for arg in "$@"; do
  case "$arg" in
    --mode=*) mode=${arg#--mode=} ;;
    --tag=* | --silent | --quiet) ;;
    *) args+=("$arg") ;;
  esac
done

case "$mode" in
  compile)
    command=()
    output=""
    source=""
    for ((i = 0; i < ${#args[@]}; i++)); do
      if [ "${args[i]}" = -o ]; then
        output=${args[i + 1]}
        i=$((i + 1))
        continue
      fi
      case "${args[i]}" in *.c | *.cc | *.cpp) source=${args[i]} ;; esac
      command+=("${args[i]}")
    done
    [ -n "$output" ] || output="$(basename "${source%.*}").lo"
    object="${output%.lo}.o"
    "${command[@]}" -o "$object"
    printf "# %s - a libtool object file\npic_object=none\nnon_pic_object='%s'\n" \
      "$(basename "$output")" "$(basename "$object")" >"$output"
    ;;
  link)
    output=""
    objects=()
    for ((i = 0; i < ${#args[@]}; i++)); do
      case "${args[i]}" in
        -o) output=${args[i + 1]}; i=$((i + 1)) ;;
        *.lo) objects+=("${args[i]%.lo}.o") ;;
        *.la)
          objects_of=$(sed -n "s/^objects='\(.*\)'$/\1/p" "${args[i]}")
          for object in $objects_of; do objects+=("$(dirname "${args[i]}")/$object"); done
          ;;
      esac
    done
    case "$output" in
      *.la)
        directory=$(dirname "$output")
        name=$(basename "$output" .la)
        mkdir -p "$directory/.libs"
        rm -f "$directory/.libs/$name.a"
        list=()
        for object in "${objects[@]}"; do list+=("$(realpath --relative-to="$directory" "$object")"); done
        "${AR:-emar}" rcs "$directory/.libs/$name.a" "${objects[@]}"
        printf "# %s - a static library\nobjects='%s'\n" "$name.la" "${list[*]}" >"$output"
        ;;
      *) echo "static-libtool: only libraries are linked here, not $output" >&2; exit 1 ;;
    esac
    ;;
  *) echo "static-libtool: mode '$mode' is not needed here" >&2; exit 1 ;;
esac
