#!/bin/sh
# Installs the dependencies, builds Vestra optimised and starts the host program. On first start the
# host creates the embedded demo database in the user's data folder; an existing database is kept.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh run
exec ./build-run/bin/vestra "$@"
