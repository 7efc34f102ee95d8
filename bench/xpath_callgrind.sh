#!/usr/bin/env bash
# Instructions of each XPath query of xpath_bench.cpp under callgrind, for
# this library, pugixml and libxml2: one parse and one query, less one parse.
#
#   bench/xpath_callgrind.sh [FILE] [--bench PATH]
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
FILE="$HERE/data/record-2MB.xml"
BENCH="${BENCH:-$HERE/../build-bench/bench/xmlparser_xpath_bench}"
while [ $# -gt 0 ]; do
  case "$1" in
    --bench) BENCH="$2"; shift 2 ;;
    -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
    *) FILE="$1"; shift ;;
  esac
done

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

instructions() {
  local lib="$1" query="$2" file="$OUT/$1-$2.out"
  valgrind --tool=callgrind --callgrind-out-file="$file" "$BENCH" "$FILE" --once --lib "$lib" --query "$query" \
    >/dev/null 2>"$OUT/log" || { cat "$OUT/log" >&2; echo "xpath_callgrind.sh: $lib $query failed" >&2; exit 1; }
  sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$file" | head -n 1
}

printf 'instructions per query on %s (a parse subtracted)\n' "$(basename "$FILE")"
printf '%-40s %14s %14s %14s\n' query ours pugixml libxml2
declare -A BASE
for lib in ours pugixml libxml2; do BASE[$lib]="$(instructions "$lib" none)"; done
QUERIES=("//record[@id='r5000']" "count(//field)" "sum(//amount)" "//record[position() mod 100 = 0]/name")
for q in 0 1 2 3; do
  line="$(printf '%-40s' "${QUERIES[$q]}")"
  for lib in ours pugixml libxml2; do
    total="$(instructions "$lib" "$q")"
    line="$line$(printf ' %14d' $((total - BASE[$lib])))"
  done
  echo "$line"
done
