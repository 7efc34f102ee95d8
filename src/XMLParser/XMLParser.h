#pragma once

// The whole public interface of the XMLParser library: a program needs only
// #include <XMLParser/XMLParser.h>. The headers it includes, and those they
// include, are the public headers (cmake/XMLParserHeaders.cmake); the
// lexer, the DTD and content-model parsers, the component registry and the
// other helpers behind them are internal.

#include "XMLParser/catalog/XMLCatalog.h"
#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/DOMImplementation.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NamedNodeMap.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NamespaceScopes.h"
#include "XMLParser/dom/Namespaces.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeRange.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dom/TypedValue.h"
#include "XMLParser/dom/WriteMode.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Enumeration.h"
#include "XMLParser/dtd/ExternalNode.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/Strings.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/ErrorsList.h"
#include "XMLParser/parser/XMLParser.h"
#include "XMLParser/validation/ContentModelAnalyzer.h"
#include "XMLParser/writer/HandleStream.h"
#include "XMLParser/writer/TextFormat.h"
#include "XMLParser/xpath/XPathError.h"
#include "XMLParser/xpath/XPathExpression.h"
#include "XMLParser/xpath/XPathResult.h"

// Built against the source tree, the umbrella header also gives the
// internal classes (Internals.h); an installed library has none.
#if __has_include("XMLParser/Internals.h")
#include "XMLParser/Internals.h"
#endif
