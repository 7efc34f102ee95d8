#pragma once

// The internal classes beside the public interface: the lexer, the DTD and
// content-model parsers, the component registry and the framework's string
// helpers. Programs built against the source tree (the library's tests,
// tools and benchmarks, through XMLParser::Internals) get them with the
// umbrella header; an installed library does not have this header.

#include "XMLParser/XMLParser.h"
#include "XMLParser/framework/ComponentRegistry.h"
#include "XMLParser/framework/PublishedProperties.h"
#include "XMLParser/framework/Resources.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/AnalyzerState.h"
#include "XMLParser/lexer/InputBuffer.h"
#include "XMLParser/lexer/LexAnalyzer.h"
#include "XMLParser/lexer/STEntry.h"
#include "XMLParser/lexer/SymTab.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLStack.h"
#include "XMLParser/parser/ContentModelParser.h"
#include "XMLParser/parser/DTDParser.h"
