#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Compares a built shared library's ABI with the baseline kept in abi/.
#   check.sh <library> <baseline.abi>
# Passes when nothing changed but additions (new functions: refresh the
# baseline to hold them to it too), and when the library's SONAME is no longer
# the baseline's (an incompatible release, whose new baseline is written with
# `cmake --build build --target abi_baseline`). Fails with abidiff's report on
# any other change under the same SONAME: a changed function or variable, a
# removed one, or a type whose size or layout changed (abidiff says "ABI
# change" for these, as they break programs built against the baseline,
# though it keeps "incompatible" for removed symbols).
# What the library exports for its own use only is left out (internal.suppr).
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
LIBRARY=${1:?usage: check.sh <library> <baseline.abi>}
BASELINE=${2:?usage: check.sh <library> <baseline.abi>}

command -v abidiff >/dev/null || { echo "SKIP: abidiff is missing (abigail-tools)"; exit 77; }
[ -f "$BASELINE" ] || { echo "no ABI baseline at $BASELINE: write it with the abi_baseline target" >&2; exit 1; }
old=$(grep -o "soname='[^']*'" "$BASELINE" | head -n1 | cut -d"'" -f2)
new=$(readelf -d "$LIBRARY" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
if [ "$old" != "$new" ]; then
  echo "SONAME $old became $new: the ABI may change; write the new baseline with the abi_baseline target"
  exit 0
fi

report=$(abidiff --no-added-syms --suppressions "$HERE/internal.suppr" "$BASELINE" "$LIBRARY" 2>&1)
rc=$?
# abidiff's status is a bit set: 1 error, 2 usage error, 4 ABI change, 8 incompatible change.
if [ $((rc & 3)) -ne 0 ]; then
  echo "abidiff could not compare $LIBRARY with $BASELINE (status $rc):" >&2
  printf '%s\n' "$report" >&2
  exit 1
fi
if [ $((rc & 12)) -ne 0 ]; then
  echo "$new: incompatible ABI change against $BASELINE under the same SONAME:"
  printf '%s\n' "$report"
  echo "Keep the ABI (new state goes into a private part), or raise the major version (the SONAME);"
  echo "for a change that no release has shipped yet, write the baseline anew: cmake --build build --target abi_baseline"
  exit 1
fi
echo "$new: ABI as in $BASELINE"
