#!/usr/bin/env bash
# Instructions per input byte under callgrind, for this library and its peers.
#
#   bench/callgrind.sh [--task parse|validate|write|dtd] [--only INPUT]
#                      [--lib "ours libxml2 ..."] [--bench PATH] [--inputs DIR]
#
# Each figure is the instruction count of one untimed run (xmlparser_bench
# --once) less that of a baseline run: for parse and dtd the run that only
# reads the input (--task none); for validate and write the parse of the same
# library, so that only the validating or writing is counted.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TASK=parse
INPUT=record-4MB.xml
LIBS=""
BENCH="${BENCH:-$HERE/../build-bench/bench/xmlparser_bench}"
INPUTS="$HERE/data"

while [ $# -gt 0 ]; do
  case "$1" in
    --task) TASK="$2"; shift 2 ;;
    --only) INPUT="$2"; shift 2 ;;
    --lib) LIBS="$2"; shift 2 ;;
    --bench) BENCH="$2"; shift 2 ;;
    --inputs) INPUTS="$2"; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) echo "callgrind.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ -z "$LIBS" ]; then
  case "$TASK" in
    parse) LIBS="ours libxml2 pugixml tinyxml2 expat" ;;
    *) LIBS="ours libxml2" ;;
  esac
fi
case "$TASK" in
  parse|dtd) BASE_TASK=none ;;
  validate|write) BASE_TASK=parse ;;
  *) echo "callgrind.sh: unknown task $TASK" >&2; exit 2 ;;
esac

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# Total instructions of one --once run.
instructions() {
  local task="$1" lib="$2" file="$OUT/$1-$2.out"
  valgrind --tool=callgrind --callgrind-out-file="$file" \
    "$BENCH" --inputs "$INPUTS" --once --task "$task" --lib "$lib" --only "$INPUT" \
    >/dev/null 2>"$OUT/log" || { cat "$OUT/log" >&2; echo "callgrind.sh: $lib $task failed" >&2; exit 1; }
  sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$file" | head -n 1
}

# Bytes the task reads: the input and the companions its manifest line lists.
BYTES=0
for file in $(awk -v name="$INPUT" '$1 == name || $1 == name ".xml" { $2 = ""; print }' "$INPUTS/manifest.txt"); do
  BYTES=$((BYTES + $(stat -c %s "$INPUTS/$file")))
done
[ "$BYTES" -gt 0 ] || { echo "callgrind.sh: $INPUT is not in $INPUTS/manifest.txt" >&2; exit 2; }

printf '%s on %s (%d bytes): instructions per input byte\n' "$TASK" "$INPUT" "$BYTES"
printf '%-10s %16s %16s %10s\n' library instructions baseline instr/byte
for lib in $LIBS; do
  total="$(instructions "$TASK" "$lib")"
  base="$(instructions "$BASE_TASK" "$lib")"
  awk -v lib="$lib" -v total="$total" -v base="$base" -v bytes="$BYTES" \
    'BEGIN { printf "%-10s %16.0f %16.0f %10.1f\n", lib, total, base, (total - base) / bytes }'
done
