#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# The desktop entry and the AppStream metainfo pass their validators.
#   validate.sh <file.desktop> <file.metainfo.xml>
# Exits with 77 (reported as skipped) when a validator is not installed.
set -euo pipefail
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/deps.sh installs it)" >&2; exit 77; }
done
# desktop-file-validate exits 0 on warnings: they fail here all the same.
report=$(desktop-file-validate "$1" 2>&1) || { echo "$report"; exit 1; }
if grep -qiE 'error|warning' <<<"$report"; then echo "$report"; exit 1; fi
[ -z "$report" ] || echo "$report"
# Warnings fail as errors do; only notes and pedantic remarks pass.
appstreamcli validate --no-net --explain "$2"
echo "desktop entry and metainfo are valid"
