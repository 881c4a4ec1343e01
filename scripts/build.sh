#!/bin/sh
# Installs the dependencies and builds one kind of Vestra build (Ninja, incremental):
#   scripts/build.sh [test]   build/      everything the tests need, compiled for build speed (the test command)
#   scripts/build.sh run      build/      the host program, modules and stand-ins of that build (the run command)
#   scripts/build.sh bench    build-run/  the benchmark programs, fully optimised
#   scripts/build.sh asan     build-asan/ the test build with AddressSanitizer and UBSan, with clang
#   scripts/build.sh fuzz     build-fuzz/ the libFuzzer targets, with clang
# VESTRA_JOBS sets the number of parallel jobs (default: every core).
set -eu
cd "$(dirname "$0")/.."
kind="${1:-test}"
./scripts/install-deps.sh "$kind"
. ./scripts/build-kinds.sh
build_kind "$kind"

# The compiler cache serves every clone of the tree alike: paths under the source root are hashed
# relative to it, the working folder is not hashed, and precompiled headers are cacheable.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_PCH_EXTSUM=true

# shellcheck disable=SC2086  # args holds several words
cmake -S . -B "$dir" -G Ninja $args >/dev/null
cmake --build "$dir" --target "$target" --parallel "${VESTRA_JOBS:-$(nproc)}"
