#pragma once

namespace XMLParser {

// How a document writes its document type and external entities.
enum TWriteMode { wmStandard, wmStandalone, wmLinkedDTD, wmExternalDTD, wmAllExternal };

// How a document lays out its text. wlIndented puts every node of an element
// on a line of its own, indented by its depth, and ends lines with CR LF;
// the white space it adds around text becomes part of the text when the
// output is read again. wlCompact adds nothing between the nodes of an
// element, so reading the output gives the same tree, and ends with LF the
// lines it ends of its own (the XML declaration, the declarations of the
// DTD, the nodes outside the document element).
enum TWriteLayout { wlIndented, wlCompact };

}  // namespace XMLParser
