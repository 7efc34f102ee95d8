#!/usr/bin/env bash
# Instruction-count gate: runs the xmlparser tool (a Release build) under
# callgrind on generated inputs and fails when a task costs more instructions
# per input byte than its ceiling in bench/instruction-ceilings.txt. Counts,
# unlike seconds, repeat on a busy machine, so the gate never times anything.
#
#   scripts/check-instructions.sh [--report]   (--report prints, never fails)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build-instructions}"
CEILINGS="$ROOT/bench/instruction-ceilings.txt"
REPORT_ONLY=0
[ "${1:-}" = "--report" ] && REPORT_ONLY=1

source "$ROOT/scripts/cmake-args.sh"
cmake -S "$ROOT" -B "$BUILD" "${XMLPARSER_CMAKE_ARGS[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DXMLPARSER_BUILD_TESTS=OFF -DXMLPARSER_BUILD_BENCH=OFF -DXMLPARSER_BUILD_EXAMPLES=OFF \
  -DXMLPARSER_BUILD_PACKAGE=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target xmlparser_cli >/dev/null
TOOL="$BUILD/tools/xmlparser"

DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
python3 "$ROOT/bench/gen_inputs.py" --out "$DATA" --sizes 1 >/dev/null
printf '<!DOCTYPE a [<!ELEMENT a EMPTY>]>\n<a/>\n' >"$DATA/empty.xml"

# Instructions of one run of the tool.
instructions() {
  local out="$DATA/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$TOOL" "$@" >/dev/null 2>&1 || {
    echo "check-instructions: xmlparser $* failed" >&2
    exit 1
  }
  sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$out" | head -n 1
}

FAILED=0
printf '%-10s %-22s %8s %8s\n' task input "Ir/B" ceiling
while read -r task input ceiling _; do
  case "$task" in '' | '#'*) continue ;; esac
  # A task of the form command,--option runs the command with the option.
  base="$(instructions ${task//,/ } "$DATA/empty.xml")"
  total="$(instructions ${task//,/ } "$DATA/$input")"
  bytes="$(stat -c %s "$DATA/$input")"
  perByte="$(awk -v t="$total" -v b="$base" -v n="$bytes" 'BEGIN { printf "%.1f", (t - b) / n }')"
  verdict=""
  if awk -v v="$perByte" -v c="$ceiling" 'BEGIN { exit !(v > c) }'; then
    verdict="  over the ceiling"
    FAILED=1
  fi
  printf '%-10s %-22s %8s %8s%s\n' "$task" "$input" "$perByte" "$ceiling" "$verdict"
done <"$CEILINGS"

if [ "$FAILED" -ne 0 ] && [ "$REPORT_ONLY" -eq 0 ]; then
  echo "check-instructions: a task costs more instructions than its ceiling" >&2
  exit 1
fi
