#!/bin/sh
# Installs the dependencies, builds Vestra (in build/, the tests' own build) and starts the host
# program with the arguments given. On first start the host creates the embedded demo database in the
# user's data folder; an existing database is kept.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh run
exec ./build/bin/vestra "$@"
