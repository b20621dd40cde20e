#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# After a change to what a shared library exports, made on purpose (a raised
# SONAME, new API, or a change no release has shipped yet): writes anew, from
# a build made as the packages are (build.sh),
#  - its ABI baseline, abi/lib<name>.abi, with no path of this machine in it;
#  - the symbols file of its Debian package, debian/<package>.symbols, with
#    pkg-kde-tools' helpers, every symbol at the upstream version of
#    debian/changelog (a symbol gone from a library fails the package build,
#    a new one at the Debian revision fails lintian, until this runs).
# Compare with `git diff`, then commit the files it writes.
#   abi/update.sh [compiler]       (default c++)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
for tool in abidw pkgkde-gensymbols pkgkde-symbolshelper dpkg-parsechangelog; do
  command -v $tool >/dev/null || { echo "$tool is missing: scripts/deps.sh installs it" >&2; exit 1; }
done
UPSTREAM=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version | sed 's/-[^-]*$//')
ARCH=$(dpkg-architecture -q DEB_HOST_ARCH)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
libraries=$(bash "$HERE/build.sh" "$ROOT" "$WORK/build" "${1:-c++}" "${ORVEL_ABI_LAUNCHER:-}")
for library in $libraries; do
  soname=$(basename "$library")                # liborvelpanel.so.1
  name=${soname%%.so*}                         # liborvelpanel
  baseline=$HERE/$name.abi
  abidw --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash --out-file "$baseline" "$library"
  echo "$soname -> abi/$name.abi"
  package=$name${soname##*.so.}                # liborvelpanel1
  grep -qx "Package: $package" "$ROOT/debian/control" || { echo "debian/control has no package $package" >&2; exit 1; }
  symbols=$ROOT/debian/$package.symbols
  # From the library alone, not from the symbols file there was (-I).
  : >"$WORK/none"
  pkgkde-gensymbols -p"$package" -v"$UPSTREAM" -I"$WORK/none" -O"$WORK/$package.$ARCH" -e"$(readlink -f "$library")" \
    >/dev/null 2>&1 || true
  [ -s "$WORK/$package.$ARCH" ] || { echo "pkgkde-gensymbols wrote no symbols for $soname" >&2; exit 1; }
  pkgkde-symbolshelper create -o "$symbols" -v "$UPSTREAM" "$WORK/$package.$ARCH" >/dev/null
  # Programs built against the libraries get their version from the -dev package.
  sed -i "/ #MINVER#\$/a * Build-Depends-Package: liborvelpanel-dev" "$symbols"
  echo "$soname -> debian/$package.symbols ($(grep -c '@Base' "$symbols") symbols)"
done
