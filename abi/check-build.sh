#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds the shared libraries as the packages are (build.sh) and checks each
# against its baseline (check.sh, abi/lib<name>.abi) and against the symbols
# file of its Debian package (debian/<package>.symbols), which must list
# exactly what it exports: the package build fails on a symbol gone, lintian
# on a new one.
#   check-build.sh <source dir> <build dir> <compiler> [compiler launcher]
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$1
libraries=$(bash "$HERE/build.sh" "$@") || exit $?
[ -n "$libraries" ] || { echo "build.sh made no shared library" >&2; exit 1; }
# The package's own version, as its build compares: a symbol listed at it
# would be new in it, and not missed when gone.
VERSION=$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0
for library in $libraries; do
  soname=$(basename "$library")
  name=${soname%%.so*}
  bash "$HERE/check.sh" "$library" "$HERE/$name.abi" || status=1
  package=$name${soname##*.so.}
  symbols=$SOURCE/debian/$package.symbols
  if ! command -v pkgkde-gensymbols >/dev/null; then
    echo "not compared with $symbols: pkgkde-gensymbols is missing (pkg-kde-tools)"
  elif ! (cd "$WORK" && pkgkde-gensymbols -p"$package" -v"$VERSION" -I"$symbols" -O/dev/null \
            -e"$(readlink -f "$library")" -c4); then
    echo "debian/$package.symbols does not list what $soname exports: write it anew with abi/update.sh"
    status=1
  else
    echo "$soname: exports what debian/$package.symbols lists"
  fi
done
exit $status
