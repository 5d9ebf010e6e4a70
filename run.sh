#!/usr/bin/env bash
# Builds everything and runs the plug-in in the host stand-in, with its data in
# ${VORLAN_HOME:-$HOME/.local/share/vorlan}.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
vorlan_ensure_packages

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

export VORLAN_HOME=${VORLAN_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vorlan}
mkdir -p "$VORLAN_HOME"
exec "$BUILD_DIR/bin/plugin-loader" "$@"
