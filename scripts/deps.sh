#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Installs the Debian 12 packages the build, the demo and the tests need,
# only when some are missing. Runs apt-get as root, or through sudo.
# ORVEL_NO_DEPS=1 installs nothing (the packages are then yours to provide);
# anywhere but Debian it stops and says so, as the names below are Debian's.
set -euo pipefail
[ "${ORVEL_NO_DEPS:-0}" = 1 ] && exit 0

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-tools-dev-tools designer-qt6 libopengl-dev libqt6opengl6-dev
  fonts-liberation fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils x11-apps imagemagick
  at-spi2-core python3-pyatspi dbus-daemon
  clang libclang-rt-dev
  python3 dpkg-dev file lintian desktop-file-utils appstream debhelper pkg-kde-tools dh-python
  abigail-tools doxygen qt6-documentation-tools reuse
  python3-dev python3-pyqt6 pyqt6-dev sip-tools python3-sipbuild python3-pyqtbuild pyqt6-dev-tools python3-pytest
  python3-venv mypy
)

refuse() {
  echo "scripts/deps.sh: $1." >&2
  echo "Install the equivalents of these Debian 12 packages yourself, then run again with ORVEL_NO_DEPS=1:" >&2
  echo "  ${PACKAGES[*]}" >&2
  exit 1
}

[ -r /etc/os-release ] || refuse "this is not Debian (there is no /etc/os-release)"
SYSTEM=$(. /etc/os-release && echo "${ID:-}")
[ "$SYSTEM" = debian ] || refuse "this is $(. /etc/os-release && echo "${PRETTY_NAME:-${ID:-an unknown system}}"), not Debian"
command -v dpkg-query >/dev/null && command -v apt-get >/dev/null || refuse "dpkg-query or apt-get is missing"

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep "install ok installed" >/dev/null || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || refuse "installing needs root, and sudo is missing"
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
