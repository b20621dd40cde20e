#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# The Debian packages as a user gets them: built from debian/ by
# scripts/package.sh (dpkg-buildpackage), checked by lintian, installed into
# this machine with apt-get, used by a CMake and a pkg-config program, by
# QUiLoader, from Python and from the desktop entry, the reference manual
# looked for where Debian keeps Qt's, then removed with dpkg -r without
# leaving a file.
#   run.sh <work dir>
# The package build skips the test suite (DEB_BUILD_OPTIONS=nocheck): the
# suite has run in the build this test belongs to.
# The machine is left as it was found, also when a step fails: the packages
# apt-get installs here, these and what they pull in, are recorded before
# they are installed and purged again on exit, and nothing else.
# Exits with 77 (reported as skipped) when not root, when a tool is missing, or
# when one of these packages is already installed (the test would replace it).
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
WORK=$(realpath -m "${1:?usage: run.sh <work dir>}")
source "$ROOT/tests/e2e/x11.sh"

skip() {
  echo "SKIP: $*" >&2
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing packages needs root"
need_tools apt-get dpkg dpkg-deb dpkg-buildpackage dh lintian readelf pkg-config g++ cmake Xvfb xdotool import convert identify flock

export DEBIAN_FRONTEND=noninteractive
export QT_QPA_PLATFORM=offscreen
unset QT_PLUGIN_PATH
export XDG_RUNTIME_DIR=$E2E_TMP
MULTIARCH=$(gcc -print-multiarch)
LIBDIR=/usr/lib/$MULTIARCH

# One package test at a time on a machine: two would remove each other's packages.
exec 9>/var/lock/orvelpanel-package-test.lock
flock -w 900 9 || fail "another package test held the lock for 15 minutes"

# dpkg gives up at once when another program holds its lock; this waits for it.
dpkg_waiting() {
  local deadline=$((SECONDS + 300)) out rc
  while :; do
    out=$(dpkg "$@" 2>&1)
    rc=$?
    if [ $rc -ne 0 ] && grep -q 'dpkg frontend lock\|dpkg status database is locked' <<<"$out" && [ $SECONDS -lt $deadline ]; then
      sleep 1
      continue
    fi
    printf '%s\n' "$out"
    return $rc
  done
}
apt_get() { apt-get -q -y -o DPkg::Lock::Timeout=300 "$@"; }
installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
known() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -v 'not-installed' >/dev/null; }

# The packages this test installs (its own and what apt-get pulls in for
# them), recorded on disk before apt-get runs, so that a run killed before it
# could clean up (a CTest timeout kills outright) is undone by the next one.
STATE=/var/lib/orvelpanel-package-test
INSTALLED=()
restore_packages() {
  [ ${#INSTALLED[@]} -gt 0 ] || return 0
  local p left=()
  for p in "${INSTALLED[@]}"; do known "$p" && left+=("$p"); done
  [ ${#left[@]} -eq 0 ] || dpkg_waiting --purge "${left[@]}" >/dev/null
  left=()
  for p in "${INSTALLED[@]}"; do known "$p" && left+=("$p"); done
  if [ ${#left[@]} -eq 0 ]; then
    rm -rf "$STATE"
  else
    echo "WARNING: could not purge ${left[*]}" >&2
  fi
}
restore_machine() {
  e2e_cleanup
  restore_packages
}
trap restore_machine EXIT
trap 'exit 1' INT TERM
if [ -f "$STATE/packages" ]; then
  echo "== undoing what a killed run left installed"
  INSTALLED=($(cat "$STATE/packages"))
  restore_packages
  INSTALLED=()
fi

echo "== build the packages"
rm -rf "$WORK"
mkdir -p "$WORK"
DEBS=$WORK/debs
DEB_BUILD_OPTIONS="nocheck parallel=${PACKAGE_JOBS:-$(nproc)}" bash "$ROOT/scripts/package.sh" "$DEBS" >"$WORK/build.log" 2>&1 \
  || fail "scripts/package.sh failed: $(tail -n 60 "$WORK/build.log")"
CHANGES=$(tail -n 1 "$WORK/build.log")
[ -f "$CHANGES" ] || fail "scripts/package.sh named no .changes file: $CHANGES"

declare -A DEB DBGSYM
for f in "$DEBS"/*.deb; do
  p=$(dpkg-deb -f "$f" Package)
  case $p in *-dbgsym) DBGSYM[${p%-dbgsym}]=$f ;; *) DEB[$p]=$f ;; esac
done
RUNTIME=liborvelpanel1 PLATFORM=liborvelplatform1 DEV=liborvelpanel-dev DEMO=orvel
DESIGNER=orvelpanel-designer-plugin PYTHON=python3-orvelpanel DOC=liborvelpanel-doc
expected="$RUNTIME $PLATFORM $DEV $DEMO $DESIGNER $PYTHON $DOC"
[ "$(printf '%s\n' "${!DEB[@]}" | sort | xargs)" = "$(printf '%s\n' $expected | sort | xargs)" ] \
  || fail "packages built: ${!DEB[*]}; expected: $expected"
# Every package with a program, library or plugin has its debug symbols beside it.
for p in "${!DEB[@]}"; do
  has_elf=$(dpkg-deb -c "${DEB[$p]}" | awk '$1 ~ /^-/ {print $6}' | grep -E '\.so(\.[0-9.]+)?$|/bin/' | head -n 1)
  [ -z "$has_elf" ] || [ -n "${DBGSYM[$p]:-}" ] || fail "$p has no -dbgsym package"
done
OURS=(${!DEB[@]})
for p in "${OURS[@]}"; do known "$p" && skip "$p is already installed on this machine"; done
echo "packages: ${OURS[*]}"

echo "== one package per shared library, each with its symbols file"
for p in $RUNTIME $PLATFORM; do
  sonames=$(dpkg-deb --ctrl-tarfile "${DEB[$p]}" | tar -xO ./shlibs | awk '{print $1 ".so." $2}' | xargs)
  [ "$sonames" = "${p%1}.so.1" ] || fail "$p holds the libraries $sonames, not ${p%1}.so.1 alone"
  dpkg-deb --ctrl-tarfile "${DEB[$p]}" | tar -xO ./symbols 2>/dev/null | grep "^${p%1}.so.1 $p #MINVER#" >/dev/null \
    || fail "$p has no symbols file for ${p%1}.so.1"
done
for p in $RUNTIME $PLATFORM $DEV; do
  [ "$(dpkg-deb -f "${DEB[$p]}" Multi-Arch)" = same ] || fail "$p is not Multi-Arch: same"
done

echo "== lintian"
lintian --pedantic -I --fail-on error,warning "$CHANGES" >"$WORK/lintian.log" 2>&1 \
  || fail "lintian reports errors or warnings: $(cat "$WORK/lintian.log")"
grep -q 'no-symbols-control-file' "$WORK/lintian.log" && fail "a library has no symbols file: $(cat "$WORK/lintian.log")"
cat "$WORK/lintian.log"

echo "== a -dev package without its runtime package is refused"
out=$(apt-get -s -o DPkg::Lock::Timeout=300 install "${DEB[$DEV]}" 2>&1) \
  && fail "apt-get would install $DEV without $RUNTIME: $out"
grep -q "Depends: $RUNTIME (= " <<<"$out" || fail "apt-get refused $DEV, but not for $RUNTIME: $out"

echo "== install with apt-get"
# What apt-get is going to install, read from its own plan, is recorded first.
plan=$(apt-get -s -o DPkg::Lock::Timeout=300 install --no-install-recommends "${DEB[@]}" 2>&1) \
  || fail "apt-get cannot install the packages: $plan"
# A package the plan upgrades was there before: it stays.
INSTALLED=()
for p in $(sed -n 's/^Inst \([^ ]*\) .*/\1/p' <<<"$plan"); do known "$p" || INSTALLED+=("$p"); done
for p in "${OURS[@]}"; do printf '%s\n' "${INSTALLED[@]}" | grep -xF "$p" >/dev/null || fail "apt-get would not install $p: $plan"; done
mkdir -p "$STATE"
printf '%s\n' "${INSTALLED[@]}" >"$STATE/packages"
echo "installing: ${INSTALLED[*]}"
# Directories that exist now must stay; every other one the packages create must go.
DIRS_BEFORE=$(for f in "${DEB[@]}"; do dpkg-deb --fsys-tarfile "$f" | tar -t; done | sed -n 's|^\./\(.*\)/$|/\1|p' | sort -u |
  while read -r d; do [ -d "$d" ] && echo "$d"; done)
apt_get install --no-install-recommends "${DEB[@]}" >"$WORK/apt.log" 2>&1 \
  || fail "apt-get could not install the packages: $(cat "$WORK/apt.log")"
for p in "${OURS[@]}"; do installed "$p" || fail "$p is not installed"; done

echo "== the version header says the packages' version"
VERSION=$(dpkg-deb -f "${DEB[$DEV]}" Version)
UPSTREAM=${VERSION%-*}
printf '%s\n' '#include <OrvelPanel/OrvelPanelVersion.h>' '#include <cstdio>' \
  'int main() { std::printf("%s %06x\n", ORVELPANEL_VERSION_STRING, ORVELPANEL_VERSION); }' >"$WORK/version.cpp"
g++ -std=c++20 -o "$WORK/version" "$WORK/version.cpp" || fail "<OrvelPanel/OrvelPanelVersion.h> does not compile"
IFS=. read -r major minor patch <<<"$UPSTREAM"
[ "$("$WORK/version")" = "$UPSTREAM $(printf '%02x%02x%02x' "$major" "$minor" "$patch")" ] \
  || fail "the version header says $("$WORK/version"), the packages $UPSTREAM"

echo "== shared libraries"
for lib in orvelpanel orvelplatform; do
  readelf -d "$LIBDIR/lib$lib.so.1" | grep "(SONAME) *Library soname: \[lib$lib.so.1\]" >/dev/null \
    || fail "lib$lib.so.1 has no SONAME lib$lib.so.1: $(readelf -d "$LIBDIR/lib$lib.so.1" | grep SONAME)"
done
ORVEL_BIN=$(command -v ORVEL) || fail "ORVEL is not on PATH"
[ "$ORVEL_BIN" = /usr/bin/ORVEL ] || fail "ORVEL found at $ORVEL_BIN, not /usr/bin/ORVEL"
# ORVEL is built on the toolkit face, TOrvelPanel, which liborvelplatform holds.
readelf -d "$ORVEL_BIN" | grep '(NEEDED) *Shared library: \[liborvelplatform.so.1\]' >/dev/null || fail "ORVEL does not need liborvelplatform.so.1"
readelf -d "$ORVEL_BIN" | grep 'RPATH\|RUNPATH' >/dev/null && fail "ORVEL carries a run path: $(readelf -d "$ORVEL_BIN" | grep PATH)"

echo "== a CMake program against /usr"
cmake -S "$ROOT/tests/consumer" -B "$WORK/consumer-cmake" -G Ninja >/dev/null || fail "configuring the CMake consumer failed"
grep -q "^OrvelPanel_DIR:PATH=$LIBDIR/cmake/OrvelPanel\$" "$WORK/consumer-cmake/CMakeCache.txt" \
  || fail "the CMake consumer found $(grep OrvelPanel_DIR "$WORK/consumer-cmake/CMakeCache.txt"), not the installed package"
cmake --build "$WORK/consumer-cmake" >/dev/null || fail "building the CMake consumer failed"
"$WORK/consumer-cmake/consumer" || fail "the CMake consumer failed"

echo "== a pkg-config program against /usr"
[ "$(pkg-config --variable=prefix orvelpanel)" = /usr ] || fail "orvelpanel.pc has prefix $(pkg-config --variable=prefix orvelpanel)"
# The headers need C++20, which g++ 12 does not default to.
# The pkg-config file is OrvelPanel's: the plain-Qt program, with names of its own.
g++ -std=c++20 -o "$WORK/consumer-pc" -I"$ROOT/tests/consumer/own" "$ROOT/tests/consumer/qt.cpp" $(pkg-config --cflags --libs orvelpanel) \
  || fail "building with pkg-config --cflags --libs orvelpanel failed"
# /lib is /usr/lib on a merged-/usr system.
ldd "$WORK/consumer-pc" | grep -E "liborvelpanel.so.1 => (/usr)?/lib/$MULTIARCH/liborvelpanel.so.1" >/dev/null \
  || fail "the pkg-config consumer does not load $LIBDIR/liborvelpanel.so.1: $(ldd "$WORK/consumer-pc" | grep orvel)"
# The toolkit face's own file: TOrvelPanel lives in liborvelplatform.
g++ -std=c++20 -o "$WORK/toolkit-consumer-pc" "$ROOT/tests/consumer/main.cpp" $(pkg-config --cflags --libs orvelplatform) \
  || fail "building with pkg-config --cflags --libs orvelplatform failed"
"$WORK/toolkit-consumer-pc" || fail "the toolkit pkg-config consumer failed"
"$WORK/consumer-pc" || fail "the pkg-config consumer failed"

echo "== QUiLoader finds the Designer plugin on Qt's own path"
cmake -S "$HERE/uiloader" -B "$WORK/uiloader" -G Ninja >/dev/null || fail "configuring the QUiLoader check failed"
cmake --build "$WORK/uiloader" >/dev/null || fail "building the QUiLoader check failed"
"$WORK/uiloader/uiloader" || fail "QUiLoader did not build an OrvelPanel"

echo "== the PyQt6 bindings from Debian's Python"
dpkg-deb -f "${DEB[$PYTHON]}" Depends | grep -E "(^|, )$RUNTIME \(" >/dev/null \
  || fail "$PYTHON does not depend on $RUNTIME: $(dpkg-deb -f "${DEB[$PYTHON]}" Depends)"
where=$(env -u PYTHONPATH /usr/bin/python3 -c "from OrvelPanel import OrvelPanel; import OrvelPanel as p; print(p.__file__)") \
  || fail "python3 -c 'from OrvelPanel import OrvelPanel' failed"
[ "$where" = /usr/lib/python3/dist-packages/OrvelPanel/__init__.py ] || fail "OrvelPanel was imported from $where"
env -u PYTHONPATH /usr/bin/python3 "$ROOT/examples/python/address_form.py" --screenshot "$WORK/python-form.png" \
  || fail "the Python address form did not run"
identify "$WORK/python-form.png" >/dev/null || fail "the Python address form saved no picture"

echo "== the reference manual where Debian keeps Qt's"
[ "$(dpkg-deb -f "${DEB[$DOC]}" Architecture)" = all ] || fail "$DOC is not Architecture: all"
QCH=/usr/share/qt6/doc/orvelpanel.qch
HTML=/usr/share/doc/$DOC/html
dpkg -L "$DOC" | grep -xF "$QCH" >/dev/null || fail "$DOC does not install $QCH"
[ "$(head -c 15 "$QCH")" = "SQLite format 3" ] || fail "$QCH is no Qt help file"
for page in index.html classOrvelPanel.html classTOrvelPanel.html; do
  grep -q '<title>' "$HTML/$page" 2>/dev/null || fail "no HTML page $HTML/$page"
done
# Every file a page links to or loads is there, jquery.js through Debian's libjs-jquery.
broken=$(cd "$HTML" && grep -ho '\(href\|src\)="[^"#:]*["#]' ./*.html | sed 's/^[a-z]*="//; s/.$//' | sort -u |
  while read -r f; do [ -z "$f" ] || [ -e "$f" ] || echo "$f"; done)
[ -z "$broken" ] || fail "the installed HTML links to missing files: $broken"
[ "$(readlink -f "$HTML/jquery.js")" = /usr/share/javascript/jquery/jquery.js ] \
  || fail "$HTML/jquery.js is not Debian's jquery: $(ls -l "$HTML/jquery.js")"
DOCBASE=$(dpkg -L "$DOC" | grep '^/usr/share/doc-base/') || fail "$DOC registers no document with doc-base"
[ "$(sed -n 's/^Index: //p' "$DOCBASE")" = "$HTML/index.html" ] || fail "$DOCBASE indexes $(grep Index "$DOCBASE")"

echo "== ORVEL from its desktop entry, in Xvfb"
DESKTOP=$(dpkg -L "$DEMO" | grep '^/usr/share/applications/.*\.desktop$') || fail "$DEMO installs no desktop entry"
bash "$ROOT/packaging/validate.sh" "$DESKTOP" "$(dpkg -L "$DEMO" | grep '^/usr/share/metainfo/.*\.xml$')" \
  || fail "the installed desktop entry or metainfo is not valid"
ICON=$(sed -n 's/^Icon=//p' "$DESKTOP")
for size in 16 22 24 32 48 64 128 256; do
  f=/usr/share/icons/hicolor/${size}x$size/apps/$ICON.png
  [ "$(identify -format %wx%h "$f" 2>/dev/null)" = "${size}x$size" ] || fail "no $size pixel icon at $f"
done
EXEC=$(sed -n 's/^Exec=//p' "$DESKTOP")
start_x
start_orvel "$EXEC"
echo "ORVEL shows its window: $MAIN"
kill "$ORVEL_PID"
wait "$ORVEL_PID" 2>/dev/null
ORVEL_PID=""

echo "== removing the runtime package under -dev is refused"
out=$(dpkg_waiting -r "$RUNTIME") && fail "dpkg removed $RUNTIME although $DEV depends on it"
grep -q "dependency problems prevent removal of $RUNTIME" <<<"$out" || fail "dpkg refused for another reason: $out"
# dpkg marks it for removal but keeps it installed and configured.
[ "$(dpkg-query -W -f='${db:Status-Status}' "$RUNTIME")" = installed ] && [ -e "$LIBDIR/liborvelpanel.so.1" ] \
  || fail "$RUNTIME was left half removed: $(dpkg-query -W -f='${Status}' "$RUNTIME"); $out"

echo "== dpkg -r removes every file"
FILES=$(for p in "${OURS[@]}"; do dpkg -L "$p"; done | grep -vx '/\.' | sort -u)
dpkg_waiting -r "${OURS[@]}" >/dev/null || fail "dpkg -r failed"
for p in "${OURS[@]}"; do installed "$p" && fail "$p is still installed"; done
left=$(while read -r f; do
  grep -qxF "$f" <<<"$DIRS_BEFORE" && continue
  [ -e "$f" ] || [ -L "$f" ] && echo "$f"
done <<<"$FILES")
[ -z "$left" ] || fail "left behind after dpkg -r: $left"
echo "every file removed"
echo "package test passed"
