#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Compares a shared library's ABI with its baseline kept in abi/
# (lib<name>.abi, named after the library).
#   check.sh <library> <baseline.abi>
# The library is one build.sh made: built as the packages are, with debug
# information that describes every exported function. Fails
#  - when the library exports a function the baseline does not describe
#    (new API: write the baselines anew with abi/update.sh to hold it too),
#  - when the baseline leaves one of its own functions undescribed (it was
#    written from another build),
#  - on any change but additions under the same SONAME: a changed function
#    or variable, a removed one, a type whose size or layout changed (abidiff
#    says "ABI change" for these, as they break programs built against the
#    baseline, though it keeps "incompatible" for removed symbols).
# Passes when the SONAME is no longer the baseline's: an incompatible
# release, whose baselines abi/update.sh writes anew.
# Types defined in source files, private to the library (a d-pointer's
# class), are left out (private.suppr).
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
LIBRARY=${1:?usage: check.sh <library> <baseline.abi>}
BASELINE=${2:?usage: check.sh <library> <baseline.abi>}
UPDATE="write the baselines anew with abi/update.sh (or the abi_baseline target) and commit them"

for tool in abidw abidiff python3; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is missing (abigail-tools, python3)"; exit 77; }
done
[ -f "$BASELINE" ] || { echo "no ABI baseline at $BASELINE: $UPDATE" >&2; exit 1; }
old=$(grep -o "soname='[^']*'" "$BASELINE" | head -n1 | cut -d"'" -f2)
new=$(readelf -d "$LIBRARY" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
if [ "$old" != "$new" ]; then
  echo "SONAME $old became $new: the ABI may change; $UPDATE"
  exit 0
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
abidw --no-corpus-path --no-comp-dir-path --short-locs --out-file "$WORK/new.abi" "$LIBRARY" \
  || { echo "abidw could not read $LIBRARY" >&2; exit 1; }
# Fails, naming them, when the functions exported in $1 are not all described in $2.
require_described() {
  local undescribed
  undescribed=$(python3 "$HERE/undescribed.py" "$1" "$2")
  [ -z "$undescribed" ] && return 0
  echo "$3"
  c++filt <<<"$undescribed" | sed 's/^/  /'
  echo "$4"
  exit 1
}
require_described "$BASELINE" "$BASELINE" "$BASELINE leaves exported functions undescribed, compared by name alone:" \
  "It was not written by abi/update.sh; $UPDATE"
require_described "$WORK/new.abi" "$BASELINE" "$new exports functions that $BASELINE does not describe:" \
  "If they are new API, $UPDATE"

report=$(abidiff --no-added-syms --suppressions "$HERE/private.suppr" "$BASELINE" "$WORK/new.abi" 2>&1)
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
  echo "for a change that no release has shipped yet, $UPDATE"
  exit 1
fi
echo "$new: ABI as in $BASELINE, every exported function described"
