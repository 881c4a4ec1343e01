#!/bin/sh
# Writes outside/host/task-names.tsv, the names the host lists the modules' tasks by where a module's
# task tree names none: the title of the first window each task opens, as the walk over the demo
# database sees it (library, task number and title, a line each). A task that opens no window keeps
# the name the file gives it (written by hand). Run after adding or renaming tasks:
#   scripts/task-names.sh            (uses the test build in build/)
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh test >/dev/null
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ctest --test-dir build -R '^walk_' -V --parallel "$(nproc)" >"$log" || true
# "<n>: <library> <task>;<type>;0 (year ...): ok, ... <seconds> s «<title>»": the window's caption after
# the time (a quoted question of a task that opens no window is not a title); the first one wins
names=outside/host/task-names.tsv
{ sed -n 's/^[0-9]*: \([a-z0-9]*\) \([0-9]*\);[^«]* [0-9.]* s «\([^»]*\)».*$/\1\t\2\t\3/p' "$log"; cat "$names"; } |
  awk -F '\t' '!seen[$1 FS $2]++' | LC_ALL=C sort -t "$(printf '\t')" -k1,1 -k2,2n >"$log.names"
mv "$log.names" "$names"
echo "$(wc -l <"$names") task names in $names"
