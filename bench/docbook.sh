#!/usr/bin/env bash
# Instructions of reading the DocBook 4.5 DTD (Debian's docbook-xml) and
# validating its example document against it, for xmlparser and for
# xmllint, under callgrind. The document is copied with its document type
# naming the installed DTD file, and both programs read it without a
# catalog and without the network, so that both read the same files.
#
#   bench/docbook.sh [XMLPARSER]   (default: build-bench/tools/xmlparser)
#
# Needs valgrind, xmllint (libxml2-utils) and docbook-xml.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TOOL="${1:-$HERE/../build-bench/tools/xmlparser}"
DTD=/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd
EXAMPLE=/usr/share/doc/docbook-xml/examples/test-4.5.xml

for needed in valgrind xmllint; do
  command -v "$needed" >/dev/null || { echo "docbook.sh: $needed is not installed" >&2; exit 2; }
done
[ -f "$DTD" ] && [ -f "$EXAMPLE" ] || { echo "docbook.sh: docbook-xml is not installed" >&2; exit 2; }
[ -x "$TOOL" ] || { echo "docbook.sh: no xmlparser at $TOOL" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 - "$EXAMPLE" "$DTD" "$WORK/test-4.5.xml" <<'EOF'
import re, sys
text = open(sys.argv[1], "rb").read()
text = re.sub(rb'<!DOCTYPE\s+book\s+PUBLIC\s+"[^"]*"\s+"[^"]*"',
              b'<!DOCTYPE book SYSTEM "' + sys.argv[2].encode() + b'"', text, count=1)
open(sys.argv[3], "wb").write(text)
EOF

# Instructions of one run of the command.
instructions() {
  local out="$WORK/callgrind.out"
  env XML_CATALOG_FILES= valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 || {
    echo "docbook.sh: $* failed" >&2
    exit 1
  }
  sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$out" | head -n 1
}

ours="$(instructions "$TOOL" validate --no-catalogs "$WORK/test-4.5.xml")"
theirs="$(instructions xmllint --valid --noout --nonet "$WORK/test-4.5.xml")"
awk -v o="$ours" -v t="$theirs" 'BEGIN {
  printf "xmlparser validate   %6.1f million instructions\n", o / 1e6
  printf "xmllint --valid      %6.1f million instructions\n", t / 1e6
  printf "xmlparser / xmllint  %6.2f\n", o / t
}'
