#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds the project's shared libraries as the Debian packages build them
# (dpkg-buildflags, hardening included) for their ABI to be read: with two
# options that change what the debug information holds and nothing of the
# ABI. -femit-class-debug-always describes a class in every file that
# defines its members, not only where its virtual table lies: abidw matches
# a member function to its class only there. -fno-ipa-icf keeps functions
# with the same code apart, each with its own description.
#   build.sh <source dir> <build dir> <compiler> [compiler launcher [target...]]
# Builds the targets named (default: both libraries) and prints the path of
# each library built, one a line.
set -euo pipefail
SOURCE=$1 BUILD=$2 CXX=$3 LAUNCHER=${4:-}
shift $(($# < 4 ? $# : 4))
TARGETS=(orvel_panel orvel_platform)
[ $# -eq 0 ] || TARGETS=("$@")
command -v dpkg-buildflags >/dev/null || { echo "SKIP: dpkg-buildflags is missing (dpkg-dev)"; exit 77; }
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -femit-class-debug-always -fno-ipa-icf"
cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER="$CXX" \
  ${LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$LAUNCHER"} \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DBUILD_SHARED_LIBS=ON -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_FUZZ=OFF \
  -DORVEL_SANITIZE=OFF -DORVEL_BUILD_PYTHON=OFF -DORVEL_BUILD_DESIGNER=OFF >"$BUILD.configure.log" 2>&1 \
  || { cat "$BUILD.configure.log" >&2; exit 1; }
# CTest runs several of these builds at once beside the suite: each takes few
# jobs (ORVEL_ABI_JOBS) rather than one per core, so memory and cores hold out.
cmake --build "$BUILD" --parallel "${ORVEL_ABI_JOBS:-2}" --target "${TARGETS[@]}" >"$BUILD.build.log" 2>&1 \
  || { cat "$BUILD.build.log" >&2; exit 1; }
# The links named by the SONAMEs: liborvelpanel.so.1, not liborvelpanel.so.1.0.0.
find "$BUILD" -name 'lib*.so.[0-9]*' ! -name 'lib*.so.*.*' | sort
