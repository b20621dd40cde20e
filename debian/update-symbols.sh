#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Writes the symbols files of the library packages (debian/<package>.symbols)
# anew from a build of the packages, with pkg-kde-tools' helpers, for a
# library whose exports changed on purpose. Every symbol gets the upstream
# version of debian/changelog; compare with `git diff` before committing.
#   debian/update-symbols.sh
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
VERSION=$(dpkg-parsechangelog -S Version)
UPSTREAM=${VERSION%-*}
ARCH=$(dpkg-architecture -q DEB_HOST_ARCH)
MULTIARCH=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvelpanel-symbols.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# A symbol gone from a library fails the build against the old files: here
# the build only has to give the libraries.
DPKG_GENSYMBOLS_CHECK_LEVEL=0 DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
  PACKAGE_BUILD_DIR="$WORK/build" bash scripts/package.sh "$WORK/out" >"$WORK/build.log" 2>&1 \
  || { tail -n 40 "$WORK/build.log" >&2; exit 1; }
TREE=$(echo "$WORK"/build/*/debian)
for package in $(sed -n 's/^Package: \(lib.*[0-9]\)$/\1/p' debian/control); do
  library=$(echo "$TREE/$package/usr/lib/$MULTIARCH"/lib*.so.[0-9]*)
  pkgkde-gensymbols -p"$package" -v"$UPSTREAM" -O"$WORK/$package.$ARCH" -e"$library" >/dev/null
  pkgkde-symbolshelper create -o "$ROOT/debian/$package.symbols" -v "$UPSTREAM" "$WORK/$package.$ARCH"
  # Programs built against the libraries get their version from the -dev package.
  sed -i "/ #MINVER#\$/a * Build-Depends-Package: liborvelpanel-dev" "$ROOT/debian/$package.symbols"
  echo "debian/$package.symbols: $(grep -c '@Base' "$ROOT/debian/$package.symbols") symbols of $(basename "$library")"
done
