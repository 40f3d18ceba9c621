#!/usr/bin/env bash
# Installs the build dependencies, builds tubepi and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target tubepi
exec build/ui/tubepi
