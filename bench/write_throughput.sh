#!/usr/bin/env bash
# Throughput of the command-line tool on the benchmark inputs:
# `xmlparser write FILE` (parse and write back) beside `xmlparser check FILE`
# (parse only), so that the difference shows the cost of writing (to standard
# output, sent to /dev/null). Wall time of the whole process, best of 5
# (hyperfine's minimum when it is installed).
#
#   bench/write_throughput.sh [--tool PATH] [--inputs DIR] [INPUT...]
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TOOL="${XMLPARSER:-$HERE/../build-bench/tools/xmlparser}"
INPUTS="$HERE/data"
NAMES=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) TOOL="$2"; shift 2 ;;
    --inputs) INPUTS="$2"; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) NAMES+=("$1"); shift ;;
  esac
done
[ -x "$TOOL" ] || { echo "write_throughput.sh: no xmlparser at $TOOL (build target xmlparser_cli)" >&2; exit 2; }
if [ "${#NAMES[@]}" -eq 0 ]; then
  # Every input the benchmark writes.
  mapfile -t NAMES < <(awk '$2 ~ /(^|,)write(,|$)/ { print $1 }' "$INPUTS/manifest.txt")
fi

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# Best wall time in seconds of the command, from five runs.
best_seconds() {
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --runs 5 --warmup 1 --export-json "$OUT/h.json" "$*" >/dev/null
    sed -n 's/.*"min": *\([0-9.e+-]*\).*/\1/p' "$OUT/h.json" | head -n 1
    return
  fi
  local best="" start end
  for _ in 1 2 3 4 5; do
    start="$(date +%s.%N)"
    "$@" >/dev/null
    end="$(date +%s.%N)"
    best="$(awk -v b="$best" -v s="$start" -v e="$end" \
      'BEGIN { t = e - s; if (b == "" || t < b) print t; else print b }')"
  done
  echo "$best"
}

printf '%-22s %8s %10s %10s %10s %10s\n' input size "check s" "write s" "check MB/s" "write MB/s"
for name in "${NAMES[@]}"; do
  file="$INPUTS/$name"
  bytes="$(stat -c %s "$file")"
  check="$(best_seconds "$TOOL" check "$file")"
  write="$(best_seconds "$TOOL" write "$file")"
  awk -v n="$name" -v b="$bytes" -v c="$check" -v w="$write" \
    'BEGIN { printf "%-22s %7.1fM %10.3f %10.3f %10.1f %10.1f\n", n, b / 1048576, c, w, b / 1e6 / c, b / 1e6 / w }'
done
