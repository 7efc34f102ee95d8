#!/usr/bin/env bash
# Fails when a library file includes a header of a folder that its layer may
# not reach. The layers, lowest first: framework, dom, writer and lexer (side
# by side, neither includes the other), catalog, parser, dtd, validation,
# xpath, package. A header includes only its own folder and the folders below
# it; a .cpp file may also reach the few folders above it whose classes it
# needs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# folder:     the folders its headers and .cpp files may include besides its own
DOWN="
framework:
dom:        framework
writer:     framework dom
lexer:      framework dom
catalog:    framework dom lexer
parser:     framework dom lexer catalog
dtd:        framework dom lexer catalog parser
validation: framework dom lexer catalog parser dtd
xpath:      framework dom dtd
package:    framework dom writer lexer catalog parser dtd validation xpath
"
# folder:     the folders above it that only its .cpp files may include
#   dom:    the document owns its document type; an attribute's type is declared there
#   writer: the Write of the declaration nodes lives in writer/
#   lexer:  references are read into declaration nodes
#   catalog: catalog files are read with the document parser
#   parser: the parsers build the declarations
#   dtd:    references expand through the normalization of validation/
UP="
dom:        dtd
writer:     dtd
lexer:      dtd
catalog:    parser
parser:     dtd
dtd:        validation
"

listed() {  # the folders that table $1 lists for folder $2
  awk -v folder="$2:" '$1 == folder { $1 = ""; print }' <<<"$1"
}

status=0
while IFS= read -r file; do
  from="${file#src/XMLParser/}"
  from="${from%%/*}"
  may=" $from $(listed "$DOWN" "$from") "
  case "$file" in *.cpp) may="$may $(listed "$UP" "$from") " ;; esac
  while IFS=: read -r line to; do
    if [[ "$may" != *" $to "* ]]; then
      echo "$file:$line: $from/ may not include $to/ (the layers of scripts/check-layers.sh)" >&2
      status=1
    fi
  done < <(grep -no '^#include "XMLParser/[a-z]*/' "$file" | sed 's|#include "XMLParser/||; s|/$||')
done < <(git ls-files 'src/XMLParser/*/*.cpp' 'src/XMLParser/*/*.h')
[ "$status" -eq 0 ] && echo "layers: every include is one the layers allow"
exit "$status"
