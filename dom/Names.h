#pragma once

#include <string>

namespace XMLParser {

class TStrings;

// Character classes of XML names over the Latin-1 byte range.
bool isNameStartChar(unsigned char c);
bool isNameChar(unsigned char c);

bool isValidName(const std::string& s);
bool isValidToken(const std::string& s);
// Every blank-separated piece is a name (token); pieces are appended to list
// when it is given.
bool AreValidNames(const std::string& s, TStrings* list);
bool AreValidTokens(const std::string& s, TStrings* list);
bool isValidPIData(const std::string& target, const std::string& data);
// 1-based position of the next ch at or after start that no ';' follows, or 0.
int RefPos(char ch, const std::string& s, int start);
// Value of s read as a hexadecimal number, wrapping in 32 bits.
int HexStrToInt(const std::string& s);

}  // namespace XMLParser
