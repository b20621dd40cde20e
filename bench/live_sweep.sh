#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Callgrind's instruction counts of every live action on every kind, one
# process each, JOBS at a time, into DIR/ACTION.KIND.N.log (see Cases.h):
#   bench/live_sweep.sh BUILD DIR [JOBS] [COUNTS] [KINDS] [ACTIONS]
# Adding and removing fields one at a time in a layout cost N^2 on every
# kind (bare fields' too): those run at N = 300 only.
set -euo pipefail
BUILD=${1:?usage: live_sweep.sh BUILD DIR [JOBS] [COUNTS] [KINDS] [ACTIONS]}
DIR=${2:?usage: live_sweep.sh BUILD DIR [JOBS] [COUNTS] [KINDS] [ACTIONS]}
JOBS=${3:-6}
COUNTS=${4:-300 3000 10000}
KINDS=${5:-panel qtpanel qtbox qtgrid form floor bare barebox baregrid}
ACTIONS=${6:-add remove resize hide tooltip type scroll show close label1k label1m}
mkdir -p "$DIR"
BENCH=$(cd "$BUILD" && pwd)/bench/orvel_bench
for n in $COUNTS; do
  for kind in $KINDS; do
    for action in $ACTIONS; do
      case $kind:$action in
        panel:resize|qtpanel:resize|floor:resize|bare:resize) continue ;;
        form:label1*|floor:label1*|bare:label1*|barebox:label1*|baregrid:label1*) continue ;;
        qtbox:add|qtbox:remove|qtgrid:add|qtgrid:remove|form:add|form:remove|barebox:add|barebox:remove|baregrid:add|baregrid:remove)
          [ "$n" -le 300 ] || continue ;;
      esac
      echo "$action $kind $n"
    done
  done
done | xargs -P "$JOBS" -L 1 sh -c 'QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 valgrind --tool=callgrind \
  --collect-atstart=no --callgrind-out-file=/dev/null "$0" --profile live-$2 $3 $4 > "$1/$2.$3.$4.log" 2>&1' "$BENCH" "$DIR"
