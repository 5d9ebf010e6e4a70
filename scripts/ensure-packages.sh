#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, when any is missing.
# Sourced by run.sh, test.sh and .ci/run.

VORLAN_PACKAGES=(
  build-essential cmake pkg-config ccache
  dpkg-dev file
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qttranslations5-l10n
  python3
  libboost-thread-dev libboost-system-dev libboost-date-time-dev
  liblog4cxx-dev libsqlite3-dev libssl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
)

vorlan_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${VORLAN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
