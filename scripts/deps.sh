#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Installs the Debian 12 packages the build, the demo and the tests need,
# only when some are missing. Runs apt-get as root, or through sudo.
set -euo pipefail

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
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
