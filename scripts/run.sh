#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build dependencies, builds tubepi and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -C cmake/program-only.cmake -S . -B build
cmake --build build -j"$(nproc)" --target tubepi
exec build/ui/tubepi
