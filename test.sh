#!/usr/bin/env bash
# Builds everything and runs every test under CTest.
#   BUILD_DIR=dir            build directory (default: build)
#   VORLAN_SANITIZE=list     build our targets with these sanitizers (address,undefined or thread)
#   CTEST_ARGS="..."         arguments for ctest (e.g. "-L threading"); default "-LE soak":
#                            the minutes-long soak test runs only when asked ("-L soak", CI)
#   VORLAN_WERROR=ON         compiler warnings are errors on our targets (CI)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
vorlan_ensure_packages

# ccache shares compiled objects between clones of the repository (CI builds a fresh clone).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

BUILD_DIR=${BUILD_DIR:-build}
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_WERROR="${VORLAN_WERROR:-OFF}")
if [ -n "${VORLAN_SANITIZE:-}" ]; then
  cmake_args+=(-DVORLAN_SANITIZE="$VORLAN_SANITIZE" -DVORLAN_BUILD_BENCH=OFF)
fi
cmake -S . -B "$BUILD_DIR" "${cmake_args[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# shellcheck disable=SC2086
if ! ctest --test-dir "$BUILD_DIR" --output-on-failure -j2 ${CTEST_ARGS:--LE soak}; then
  # The failures again, in short, at the end where a cut log still shows them.
  scripts/ctest-failures.sh "$BUILD_DIR"
  exit 8
fi
