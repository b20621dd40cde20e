#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds the shared libraries as the packages are (build.sh) and checks each
# against its baseline (check.sh, abi/lib<name>.abi).
#   check-build.sh <source dir> <build dir> <compiler> [compiler launcher]
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
libraries=$(bash "$HERE/build.sh" "$@") || exit $?
[ -n "$libraries" ] || { echo "build.sh made no shared library" >&2; exit 1; }
status=0
for library in $libraries; do
  name=$(basename "$library")
  bash "$HERE/check.sh" "$library" "$HERE/${name%%.so*}.abi" || status=1
done
exit $status
