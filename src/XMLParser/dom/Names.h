#pragma once

#include <string>
#include <string_view>

namespace XMLParser {

class TStrings;

// Character classes of XML names over bytes: ASCII letters, digits and
// punctuation as XML has them, and every byte from 128 to 255.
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
int HexStrToInt(std::string_view s);
// The code a character reference stands for, from its text after "&#":
// hexadecimal after 'x' or 'X' (read by HexStrToInt), else an integer as
// StrToInt reads it; false when the text is empty or no such integer.
bool CharacterReferenceCode(std::string_view digits, int& code);
// The character of a predefined entity ("amp", "apos", "quot", "lt", "gt",
// compared without regard to ASCII case); false for other names.
bool PredefinedEntityCharacter(std::string_view name, char& character);

}  // namespace XMLParser
