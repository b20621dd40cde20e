#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Shows that the ABI check catches what it is there for: a data member added
# to OrvelPanel (its size changes, though its one member is a private pointer)
# in a library built as the project builds it, under the same SONAME.
#   probe.sh <source dir> <build dir> <work dir> <baseline.abi> <toolkit library> <version> <soversion> <compiler>
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$1 BUILD=$2 WORK=$3 BASELINE=$4 PLATFORM=$5 VERSION=$6 SOVERSION=$7 CXX=$8
command -v abidiff >/dev/null || { echo "SKIP: abidiff is missing (abigail-tools)"; exit 77; }

rm -rf "$WORK"
mkdir -p "$WORK"
cp -r "$SOURCE/panel" "$WORK/panel"
sed -i 's|^  const std::unique_ptr<OrvelPanelPrivate> d;$|&\n  int AddedMember = 0;|' "$WORK/panel/OrvelPanel.h"
grep -q 'int AddedMember' "$WORK/panel/OrvelPanel.h" || { echo "could not add a member to OrvelPanel.h" >&2; exit 1; }

cmake -S "$HERE/probe" -B "$WORK/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX" \
  -DPANEL_DIR="$WORK/panel" -DBUILD_DIR="$BUILD" -DSOURCE_DIR="$SOURCE" -DPLATFORM_LIBRARY="$PLATFORM" \
  -DVERSION="$VERSION" -DSOVERSION="$SOVERSION" >"$WORK/configure.log" 2>&1 || { cat "$WORK/configure.log"; exit 1; }
cmake --build "$WORK/build" >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log"; exit 1; }

out=$(bash "$HERE/check.sh" "$WORK/build/liborvelpanel.so.$SOVERSION" "$BASELINE")
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 1 ] || ! grep -q "incompatible ABI change" <<<"$out" || ! grep -q "OrvelPanel" <<<"$out"; then
  echo "the ABI check did not report the member added to OrvelPanel as incompatible (status $rc)" >&2
  exit 1
fi
echo "the ABI check refuses a member added to OrvelPanel under the same SONAME"
