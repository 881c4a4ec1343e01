#!/bin/sh
# Builds the fuzz kind (scripts/build.sh fuzz) and runs every fuzz target for the given time, then prints
# one line per target: the inputs run, the coverage reached (libFuzzer's edges "cov" and features "ft")
# and the findings (crash, leak, timeout or out-of-memory inputs, kept in build-fuzz/findings/<target>/)
# with the kind of the first:
#   scripts/fuzz.sh [seconds]        (default 60 seconds a target)
# VESTRA_FUZZ_JOBS targets run at once (default 4). A target starts from its seed corpus (corpus/ of its
# folder under fuzz/) and keeps the inputs it finds new in build-fuzz/corpus/<target>/ for the next run;
# a dictionary (*.dict) and leak suppressions (lsan.supp) beside the seeds are used when present, the
# latter with those of every target (fuzz/lsan.supp).
# A target stops at its first finding: add the input to its seed corpus once the fault is mended, and
# the test build replays it from then on.
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = --one ]; then
  # One target (run by the loop below): --one <seconds> <target>
  seconds="$2"
  target="$3"
  folder="fuzz/${target#fuzz_}"
  corpus="build-fuzz/corpus/$target"
  findings="build-fuzz/findings/$target"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  set -- "-max_total_time=$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
         "-artifact_prefix=$findings/"
  case "$target" in
    fuzz_waste_xml)
      # The embedded database engine that a report is loaded into keeps threads of its own running; the
      # leak checker's tracer crashes while it stops them to look at their stacks ("Tracer caught signal
      # 11", "LeakSanitizer has encountered a fatal error") instead of checking, so this target runs
      # without it.
      set -- "$@" -detect_leaks=0 ;;
  esac
  for dict in "$folder"/*.dict; do
    if [ -f "$dict" ]; then set -- "$@" "-dict=$dict"; fi
  done
  suppressions="build-fuzz/fuzz-logs/$target.supp"
  cat fuzz/lsan.supp > "$suppressions"
  if [ -f "$folder/lsan.supp" ]; then cat "$folder/lsan.supp" >> "$suppressions"; fi
  LSAN_OPTIONS="suppressions=$PWD/$suppressions:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
    "build-fuzz/fuzz/$target" "$@" "$corpus" "$folder/corpus" >"build-fuzz/fuzz-logs/$target.log" 2>&1 || true
  exit 0
fi

seconds="${1:-60}"
./scripts/build.sh fuzz
rm -rf build-fuzz/fuzz-logs
mkdir -p build-fuzz/fuzz-logs
targets=$(cd build-fuzz/fuzz && ls fuzz_*)
echo "Fuzzing $(echo "$targets" | wc -l) targets for $seconds s each, ${VESTRA_FUZZ_JOBS:-4} at once"
echo "$targets" | xargs -P "${VESTRA_FUZZ_JOBS:-4}" -I{} "$0" --one "$seconds" {}

printf '%-28s %12s %8s %8s  %s\n' target runs cov ft findings
for target in $targets; do
  log="build-fuzz/fuzz-logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  found=$(ls "build-fuzz/findings/$target" | wc -l)
  # The finding's kind: the sanitizer's or libFuzzer's error (SEGV, heap-buffer-overflow, detected memory
  # leaks, timeout, out-of-memory, deadly signal...), a leak checker that failed, or UBSan's error.
  what=$(grep -m 1 -o -E 'ERROR: [A-Za-z]+: [A-Za-z-]+( memory leaks| signal)?|[A-Za-z]+Sanitizer has encountered a fatal error|[A-Za-z]+Sanitizer does not work under ptrace|runtime error: .*' "$log" || true)
  printf '%-28s %12s %8s %8s  %s %s\n' "$target" "${runs:--}" "${cov:--}" "${ft:--}" "$found" "$what"
done
