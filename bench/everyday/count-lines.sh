#!/usr/bin/env bash
# Prints the length of each everyday example beside the same program written
# with pugixml (libxml2 for validation, which pugixml lacks): lines that are
# neither blank nor comments only.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
EXAMPLES="$HERE/../../examples"

lines() { grep -cvE '^\s*(//.*)?$' "$1"; }

printf '%-16s %8s %8s\n' program ours peer
for pair in config:pugixml_config build_and_write:pugixml_build_and_write validate:libxml2_validate; do
  ours="${pair%%:*}"
  peer="${pair##*:}"
  printf '%-16s %8d %8d\n' "$ours" "$(lines "$EXAMPLES/$ours.cpp")" "$(lines "$HERE/$peer.cpp")"
done
