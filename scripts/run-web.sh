#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the browser edition into build-web/ (preset web) and serves
# build-web/site/ at http://127.0.0.1:8000/ (the port from TUBEPI_WEB_PORT); Ctrl+C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web
cmake --preset web
cmake --build --preset web
port="${TUBEPI_WEB_PORT:-8000}"
echo "tubepi in the browser: http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
