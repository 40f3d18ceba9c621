#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build dependencies, builds tubepi and runs every test: the core's tests over the
# MPFR arithmetic too, the Windows build under Wine with its installer, the arm64 build's tests
# under qemu-aarch64 and its .deb, a short pass of each fuzz target, every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, the window's tests under Valgrind, and last
# every test of the build as released, with each benchmark run once.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTUBEPI_BUILD_BENCHMARKS=ON
cmake --build build -j"$(nproc)"

bash scripts/test-mpfr.sh
bash scripts/test-web.sh
bash scripts/test-windows.sh
bash scripts/test-arm64.sh
bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
bash scripts/sanitize.sh
bash scripts/memcheck.sh build
ctest --test-dir build --output-on-failure
