#!/bin/sh
# Installs the dependencies, builds what the tests need and runs every test.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh test
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
