#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds the Debian packages from debian/ with dpkg-buildpackage, as a
# distribution builds them: from a clean copy of the sources (the files git
# tracks or would track, as they are in the working tree), binary packages
# only, unsigned.
#   scripts/package.sh [OUTDIR]      (default build/packages)
# Writes the .deb files (the -dbgsym ones too), the .buildinfo and the
# .changes into OUTDIR and prints the .changes file's path last. The build
# runs the test suite (dh_auto_test) unless DEB_BUILD_OPTIONS holds nocheck;
# it uses PACKAGE_JOBS jobs (default: every core) unless DEB_BUILD_OPTIONS
# names parallel=N. The copy and the build tree are made in a new temporary
# folder and removed afterwards, or made in PACKAGE_BUILD_DIR (a folder that
# must not exist yet) and kept there. Nothing else in OUTDIR is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUTDIR=$(realpath -m "${1:-build/packages}")
bash scripts/deps.sh

VERSION=$(dpkg-parsechangelog -S Version)
SOURCE=$(dpkg-parsechangelog -S Source)
if [ -n "${PACKAGE_BUILD_DIR:-}" ]; then
  WORK=$(realpath -m "$PACKAGE_BUILD_DIR")
  mkdir "$WORK" || { echo "$WORK exists: give PACKAGE_BUILD_DIR a folder to make" >&2; exit 1; }
else
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/$SOURCE-deb.XXXXXX")
  trap 'rm -rf "$WORK"' EXIT
fi

TREE=$WORK/$SOURCE-${VERSION%-*}
mkdir "$TREE"
echo "== sources into $TREE"
git -C "$ROOT" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar -C "$ROOT" --null -T - -cf - | tar -C "$TREE" -xf -

case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${PACKAGE_JOBS:-$(nproc)}" ;;
esac
echo "== dpkg-buildpackage -b -us -uc (DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS)"
(cd "$TREE" && dpkg-buildpackage -b -us -uc)

ARCH=$(dpkg-architecture -q DEB_HOST_ARCH)
CHANGES=$WORK/${SOURCE}_${VERSION}_$ARCH.changes
mkdir -p "$OUTDIR"
# What the .changes lists, and the .changes itself.
files=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$CHANGES")
for f in $files; do mv -f "$WORK/$f" "$OUTDIR/"; done
mv -f "$CHANGES" "$OUTDIR/"
for f in $files; do
  case $f in *.deb) echo "  $f: $(dpkg-deb -f "$OUTDIR/$f" Depends)" ;; esac
done
echo "$OUTDIR/$(basename "$CHANGES")"
