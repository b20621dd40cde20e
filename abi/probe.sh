#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Shows that the ABI check catches what it is there for: one change made in
# a copy of the sources (one that breaks programs built against a library,
# or new API), built as the packages are, then checked against the
# library's baseline under the same SONAME. It must be refused, and the
# report must name what changed; or, for a change no program sees (state
# added behind the d-pointer), passed.
#   probe.sh <case> <source dir> <work dir> <compiler> [compiler launcher]
# The cases: the files changed (found by name in the copy), the change (a sed
# script applied to each), the library it breaks (and its target, the only
# one built) and what the report says.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
CASE=$1 SOURCE=$2 WORK=$3 CXX=$4 LAUNCHER=${5:-}
case $CASE in
  added-member)  # OrvelPanel's one member is a private pointer; another one changes its size.
    files=OrvelPanel.h library=liborvelpanel.so.1 target=orvel_panel expect="incompatible ABI change.*class OrvelPanel.*type size changed"
    change='s|^  const std::unique_ptr<OrvelPanelPrivate> d;$|&\n  int AddedMember = 0;|' ;;
  changed-return-type)  # Callers read 32 bits where 64 are returned.
    files="OrvelPanel.h OrvelPanel.cpp" library=liborvelpanel.so.1 target=orvel_panel expect="incompatible ABI change.*hintLabelWidth.*return type changed"
    change='s|^\( *\)int \(OrvelPanel::\)\{0,1\}hintLabelWidth() const|\1qint64 \2hintLabelWidth() const|' ;;
  added-toolkit-member)  # TEdit's inline readers compile its members' offsets into programs.
    files=StdCtrls.h library=liborvelplatform.so.1 target=orvel_platform expect="incompatible ABI change.*class TEdit.*data member insertion.*FMaxLength' offset changed"
    change='/^class ORVEL_PLATFORM_EXPORT TEdit /,/^};/s|^  TBorderStyle FBorderStyle = bsSingle;$|&\n  int AddedMember = 0;|' ;;
  added-function)  # New API the baseline does not hold yet.
    files="OrvelPanel.h OrvelPanel.cpp" library=liborvelpanel.so.1 target=orvel_panel expect="does not describe:.*OrvelPanel::addedFunction() const"
    change='s|^  int hintLabelWidth() const;$|&\n  int addedFunction() const;|; s|^int OrvelPanel::hintLabelWidth() const.*$|&\nint OrvelPanel::addedFunction() const { return 0; }|' ;;
  added-private-member)  # OrvelPanelPrivate lives in the .cpp: the ABI stays.
    files=OrvelPanel.cpp library=liborvelpanel.so.1 target=orvel_panel expect="ABI as in" passes=1
    change='s|^  bool autoWidth = true;$|&\n  qint64 addedMember = 0;|' ;;
  *) echo "no probe $CASE" >&2; exit 2 ;;
esac
command -v abidiff >/dev/null || { echo "SKIP: abidiff is missing (abigail-tools)"; exit 77; }

rm -rf "$WORK"
mkdir -p "$WORK/source"
tar -C "$SOURCE" --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - . | tar -C "$WORK/source" -xf -
for name in $files; do
  file=$(find "$WORK/source" -name "$name" -not -path '*/tests/*' | head -n 1)
  [ -n "$file" ] || { echo "no $name in $SOURCE" >&2; exit 1; }
  cp "$file" "$WORK/before"
  sed -i "$change" "$file"
  cmp -s "$file" "$WORK/before" && { echo "the change '$change' did not apply to $name" >&2; exit 1; }
  diff -u "$WORK/before" "$file" | tail -n +3
done

libraries=$(bash "$HERE/build.sh" "$WORK/source" "$WORK/build" "$CXX" "$LAUNCHER" "$target") || exit 1
built=$(grep "/$library\$" <<<"$libraries")
[ -n "$built" ] || { echo "the build made no $library: $libraries" >&2; exit 1; }
out=$(bash "$HERE/check.sh" "$built" "$HERE/${library%%.so*}.abi")
rc=$?
printf '%s\n' "$out"
if [ -n "${passes:-}" ]; then
  if [ $rc -ne 0 ] || ! grep -q "$expect" <<<"$out"; then
    echo "the ABI check refused the change to $files, which no program sees (status $rc)" >&2
    exit 1
  fi
  echo "the ABI check passes the change to $files ($CASE), which no program sees"
  exit 0
fi
# The report's lines for one change run from the class or function it names
# to what changed in it.
if [ $rc -ne 1 ] || ! tr '\n' ' ' <<<"$out" | grep "$expect" >/dev/null; then
  echo "the ABI check did not refuse the change to $files, saying '$expect' (status $rc)" >&2
  exit 1
fi
echo "the ABI check refuses the change to $files ($CASE) under the same SONAME"
