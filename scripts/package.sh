#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds the Debian packages: the runtime libraries, their -dev package, ORVEL,
# and the Qt Designer plugin when the tree has one.
#   scripts/package.sh [OUTDIR]      (default build/packages)
# Builds in build-deb/ (PACKAGE_BUILD_DIR overrides it) with prefix /usr and
# Debian's own compiler and linker flags (dpkg-buildflags), no tests and no
# benchmarks and no run paths in what it installs (the libraries are in the
# system's own directory), then lets CPack split the install into one package
# per component.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUTDIR=$(realpath -m "${1:-build/packages}")
BUILD_DIR=$(realpath -m "${PACKAGE_BUILD_DIR:-build-deb}")
JOBS=${PACKAGE_JOBS:-$(nproc)}
bash scripts/deps.sh

# Hardening as Debian builds its own packages (bindnow included).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

echo "== configure and build in $BUILD_DIR"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_SHARED_LIBS=ON -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_FUZZ=OFF \
  -DORVEL_SANITIZE=OFF -DCMAKE_SKIP_INSTALL_RPATH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

echo "== packages into $OUTDIR"
mkdir -p "$OUTDIR"
rm -f "$OUTDIR"/*.deb
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR/cpack" >/dev/null
mv "$BUILD_DIR"/cpack/*.deb "$OUTDIR"/
for deb in "$OUTDIR"/*.deb; do
  dpkg-deb -f "$deb" Package Version Depends | sed 's/^/  /'
  echo "  -> $deb"
done
