/*
 * Defines two independent sets of integer codes: tk values for the kind of a token and ev values
 * for the events given to Emit. The sets overlap, since an ev value such as 10 is also a valid
 * character code, so a number has meaning only when its set is known. Multi-character tokens start
 * at 256, which keeps them apart from single characters: '>' as a plain character is 62, while
 * tkTagClose is 262.
 */
#pragma once

namespace XMLParser {

// Token codes. Codes 1..255 are single characters (the code is the
// character's code).
constexpr int tkCommentStart = 256;       // "<!--"
constexpr int tkPIStart = 257;            // "<?"
constexpr int tkCDataStart = 258;         // "<![CDATA["
// Shares its first two characters with tkPIStart, yet has a code of its own.
constexpr int tkXMLDeclStart = 259;       // "<?xml"
constexpr int tkDoctypeStart = 260;       // "<!DOCTYPE"
constexpr int tkStartTagOpen = 261;       // "<"
constexpr int tkTagClose = 262;           // ">"
constexpr int tkEmptyTagClose = 263;      // "/>"
constexpr int tkEndTagOpen = 264;         // "</"
constexpr int tkElementDeclStart = 265;   // "<!ELEMENT"
constexpr int tkAttlistDeclStart = 266;   // "<!ATTLIST"
// Its spelling is also the beginning of tkCDataStart, 258.
constexpr int tkSectionStart = 267;       // "<!["
constexpr int tkEntityDeclStart = 268;    // "<!ENTITY"
constexpr int tkCommentEnd = 269;         // "-->"
constexpr int tkPIEnd = 270;              // "?>"
constexpr int tkCDataEnd = 271;           // "]]>"
constexpr int tkPCData = 272;             // "#PCDATA"
constexpr int tkRequired = 273;           // "#REQUIRED"
constexpr int tkImplied = 274;            // "#IMPLIED"
constexpr int tkFixed = 275;              // "#FIXED"
constexpr int tkNotationDeclStart = 276;  // "<!NOTATION"
// From here to tkNameToken the codes stand for tokens without one fixed spelling, so the code
// alone does not give the text.
constexpr int tkName = 300;
constexpr int tkLiteral = 302;
constexpr int tkText = 303;
constexpr int tkAltText = 306;
constexpr int tkNameToken = 307;
constexpr int tkEndOfInput = 400;
constexpr int tkUnknownMarkup = 401;

// Grammar events handed to Emit.
constexpr int evElementStart = 1;
constexpr int evAttribute = 2;
constexpr int evText = 3;
constexpr int evCData = 4;
constexpr int evComment = 5;
constexpr int evPI = 6;
constexpr int evPEReference = 7;
constexpr int evElementDecl = 8;
constexpr int evAttDef = 9;
constexpr int evEntityDecl = 10;
constexpr int evNotationDecl = 11;
constexpr int evDoctype = 12;
// Event numbers have gaps: 13, 14, 16 and 23 are not defined here.
constexpr int evElementEnd = 15;
constexpr int evParticle = 17;
constexpr int evAttListDecl = 18;
// Not adjacent to its opening event, evEntityDecl, which is 10.
constexpr int evEntityDeclEnd = 19;
constexpr int evGroupOpen = 20;
constexpr int evGroupClose = 21;
constexpr int evSeparator = 22;
constexpr int evEnumValue = 24;
constexpr int evAttType = 25;
constexpr int evAttListDeclEnd = 26;
constexpr int evEntityValue = 27;
constexpr int evSystemLiteral = 28;
constexpr int evPublicLiteral = 29;
constexpr int evNotationName = 30;

}  // namespace XMLParser
