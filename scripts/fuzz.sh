#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang; in the sanitizer build's tree,
# build/sanitize) and runs them.
#
#   scripts/fuzz.sh                        every target, 10 minutes each
#   scripts/fuzz.sh --seconds 3600 prefs   one target for an hour
#   scripts/fuzz.sh --runs 10000000        every target for ten million inputs
#   scripts/fuzz.sh --ci                   the short fixed run of scripts/test.sh
#
# Each target starts from its committed seeds (fuzz/corpus/<target>) and keeps
# what it finds in build/fuzz/corpus/<target>, so later runs go on from there
# (--ci starts afresh each time in build/fuzz/ci-corpus/, with a fixed seed).
# A crash, leak, timeout or sanitizer report stops the run; the input that
# caused it is written to build/fuzz/artifacts/ and named on the way out.
set -euo pipefail
cd "$(dirname "$0")/.."

targets_all=(level_document template scene prefs script localization remote_config persistent_file
             ads_config local_storage ab_text sdk_settings)
runs=""
seconds=600
ci=0
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --ci) ci=1; runs=3000; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[[ ${#targets[@]} -eq 0 ]] && targets=("${targets_all[@]}")

cmake --preset sanitize >/dev/null
cmake --build --preset fuzz -j "${HEXPOP_JOBS:-$(nproc)}"

mkdir -p build/fuzz/artifacts
failed=()
for t in "${targets[@]}"; do
  binary=build/sanitize/fuzz/fuzz_$t
  [[ -x "$binary" ]] || { echo "fuzz.sh: no target '$t' (known: ${targets_all[*]})" >&2; exit 2; }
  work=build/fuzz/corpus/$t
  if [[ $ci -eq 1 ]]; then work=build/fuzz/ci-corpus/$t; rm -rf "$work"; fi
  mkdir -p "$work"
  dict=fuzz/json.dict
  [[ $t == script ]] && dict=fuzz/script.dict
  limit=(-max_total_time="$seconds")
  [[ -n "$runs" ]] && limit=(-runs="$runs")
  options=(-dict="$dict" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="build/fuzz/artifacts/$t-")
  [[ $ci -eq 1 ]] && options+=(-seed=1)
  if [[ -n "$runs" ]]; then echo "== fuzz $t ($runs runs)"; else echo "== fuzz $t ($seconds s)"; fi
  log=build/fuzz/$t.log
  start=$(date +%s)
  if "$binary" "${limit[@]}" "${options[@]}" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    echo "   $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs in $(( $(date +%s) - start )) s, no crash, leak or hang"
  else
    echo "   FAILED: see $log"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 | sed 's/^/   /'
    failed+=("$t")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz.sh: failed: ${failed[*]}" >&2
  exit 1
fi
