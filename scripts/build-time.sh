#!/bin/sh
# Times a clean build of the test configuration and its tests, as CI runs them on a small machine:
#   scripts/build-time.sh [cores]      (default 2)
# The committed tree (HEAD) is exported to a temporary folder and built there without the compiler
# cache. Prints the minutes of configuring, building and testing, the lines of C++ built, the sum of
# the test programs' own times and the five slowest of them.
set -eu
cd "$(dirname "$0")/.."
cores="${1:-2}"
./scripts/install-deps.sh
. ./scripts/build-kinds.sh
build_kind test

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git archive HEAD | tar -x -C "$work/src"
lines=$(cd "$work/src" && find . -path ./bench -prune -o -path ./fuzz -prune -o \
          \( -name '*.cpp' -o -name '*.h' \) -print | xargs cat | wc -l)

export CCACHE_DISABLE=1
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }
start=$(date +%s)
# shellcheck disable=SC2086  # args holds several words
cmake -S "$work/src" -B "$work/build" -G Ninja $args >/dev/null
configured=$(date +%s)
cmake --build "$work/build" --target "$target" --parallel "$cores" >"$work/build.log" || { tail -40 "$work/build.log"; exit 1; }
built=$(date +%s)
status=0
ctest --test-dir "$work/build" --parallel "$cores" >"$work/ctest.log" || status=$?
tested=$(date +%s)
tail -3 "$work/ctest.log"

echo "cores: $cores"
echo "lines of C++ built: $lines"
echo "configure: $(minutes $((configured - start))) min"
echo "build: $(minutes $((built - configured))) min"
echo "tests: $(minutes $((tested - built))) min"
echo "total: $(minutes $((tested - start))) min"
# ctest's lines "n/N Test #k: name .... Passed 12.34 sec": the programs' times, summed and the slowest
times="$(grep -E 'Test +#[0-9]+: ' "$work/ctest.log" | awk '{ print $(NF-1), $4 }')"
echo "sum of test times: $(echo "$times" | awk '{ s += $1 } END { printf "%.1f", s / 60 }') min"
echo "slowest tests:"
echo "$times" | sort -rn | head -5 | awk '{ printf "  %8.1f s  %s\n", $1, $2 }'
exit "$status"
