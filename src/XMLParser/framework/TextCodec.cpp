/*
 * Turns text of other encodings into UTF-8 and back, piece by piece, and tells an encoding from
 * the first bytes of a text or from its declared name. UTF-16 and UTF-32 are converted by
 * arithmetic on their units; other names, UTF-8 included, go to an iconv descriptor. The Create
 * functions that take a name choose between the two and return nil when iconv does not know it.
 * What a call leaves unread must be passed in again at the front of the next piece.
 */
#include "XMLParser/framework/TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <unordered_map>

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// A text shorter than the prefix gives false, since substr then returns only what there is.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsSurrogate(std::uint32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// The case of ASCII letters is ignored, so "utf-16le" matches "UTF-16LE", but hyphens must agree,
// which is why spellings without them are listed separately.
bool AnyOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names) {
    if (SameText(name, candidate)) return true;
  }
  return false;
}

// None counts as four bytes here, so it has to be ruled out beforehand, as the Create functions
// taking a name do.
std::size_t UnitSize(TUnicodeForm form) { return IsUTF16(form) ? 2 : 4; }

bool BigEndian(TUnicodeForm form) { return form == TUnicodeForm::UTF16BE || form == TUnicodeForm::UTF32BE; }

// Takes the most significant byte first in either order: the bytes FE FF give 0xFEFF when
// big-endian and 0xFFFE when little-endian. The caller makes sure that size bytes are there;
// alignment does not matter.
std::uint32_t ReadUnit(const char* at, std::size_t size, bool bigEndian) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(at[bigEndian ? i : size - 1 - i]);
    value = (value << 8) | byte;
  }
  return value;
}

// The reverse of ReadUnit: 0x20AC in two bytes becomes 20 AC when big-endian and AC 20 when
// little-endian.
void AppendUnit(std::uint32_t value, std::size_t size, bool bigEndian, std::string& out) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::size_t shift = 8 * (bigEndian ? size - 1 - i : i);
    out += static_cast<char>((value >> shift) & 0xFF);
  }
}

// UTF-16 and UTF-32 in either byte order.
class TUnicodeDecoder final : public TTextDecoder {
 public:
  explicit TUnicodeDecoder(TUnicodeForm form) : Unit(UnitSize(form)), Big(BigEndian(form)) {}

  bool Decode(const char*& in, const char* end, std::string& out) override {
    // A tail shorter than one unit stays unread and still counts as success; the caller knows
    // whether more is to come.
    while (static_cast<std::size_t>(end - in) >= Unit) {
      std::uint32_t code = ReadUnit(in, Unit, Big);
      std::size_t length = Unit;
      if (Unit == 2 && code >= 0xD800 && code <= 0xDBFF) {
        // in has not moved yet, so the high half is read again together with the low one.
        if (end - in < 4) return true;  // the low half is still to come
        const std::uint32_t low = ReadUnit(in + 2, 2, Big);
        if (low < 0xDC00 || low > 0xDFFF) return false;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        length = 4;
      } else if (IsSurrogate(code) || code >= 0x110000) {
        // Reached by a low half without a high one before it, by either half in UTF-32, and by
        // codes above 0x10FFFF.
        return false;
      }
      AppendUtf8(code, out);
      in += length;
    }
    return true;
  }

 private:
  std::size_t Unit;
  bool Big;
};

class TUnicodeEncoder final : public TTextEncoder {
 public:
  explicit TUnicodeEncoder(TUnicodeForm form) : Unit(UnitSize(form)), Big(BigEndian(form)) {
    // The mark is U+FEFF written as one unit: FF FE in UTF-16LE, 00 00 FE FF in UTF-32BE. Encode
    // does not write it; the caller gets it from Start.
    AppendUnit(0xFEFF, Unit, Big, Mark);
  }

  bool Encode(const char*& in, const char* end, std::string& out) override {
    while (in != end) {
      std::uint32_t code = 0;
      bool cut = false;
      const std::size_t length = ReadUtf8(in, end, code, &cut);
      // A character cut at end is a success and malformed bytes are a failure; in both cases in
      // stays at the first byte concerned.
      if (length == 0) return cut;
      if (Unit == 2 && code >= 0x10000) {
        // 0x1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
        // 0x200, give DE00.
        AppendUnit(0xD800 + ((code - 0x10000) >> 10), 2, Big, out);
        AppendUnit(0xDC00 + ((code - 0x10000) & 0x3FF), 2, Big, out);
      } else {
        AppendUnit(code, Unit, Big, out);
      }
      in += length;
    }
    return true;
  }
  bool Holds(std::uint32_t) override { return true; }
  bool HoldsAll() const override { return true; }
  // The view points into Mark, so it must not outlive the encoder.
  std::string_view Start() const override { return Mark; }

 private:
  std::size_t Unit;
  bool Big;
  std::string Mark;
};

// A conversion descriptor of the C library, closed with its owner.
class TIconv {
 public:
  TIconv(const std::string& to, const std::string& from) : Handle(iconv_open(to.c_str(), from.c_str())) {}
  ~TIconv() {
    if (Opened()) iconv_close(Handle);
  }
  // A copy would close the same descriptor a second time.
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  // iconv_open reports failure by the value -1, not by a null pointer.
  bool Opened() const { return Handle != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of [in, end) as it can, appending to out; returns the
  // errno that stopped it (0: everything, EINVAL: a character cut at end,
  // EILSEQ: bytes that cannot be converted).
  int Convert(const char*& in, const char* end, std::string& out) {
    char* input = const_cast<char*>(in);
    std::size_t inputLeft = static_cast<std::size_t>(end - in);
    int status = 0;
    while (inputLeft > 0) {
      char room[4096];
      char* output = room;
      std::size_t outputLeft = sizeof room;
      const std::size_t result = iconv(Handle, &input, &inputLeft, &output, &outputLeft);
      // Kept before the result is looked at, since a call that stops early has still converted the
      // characters before that point.
      out.append(room, static_cast<std::size_t>(output - room));
      if (result != static_cast<std::size_t>(-1)) continue;
      // E2BIG only means that room is full, so the next round goes on from the advanced input with
      // room emptied.
      if (errno != E2BIG) {
        status = errno;
        break;
      }
    }
    in = input;
    return status;
  }

  // Appends what brings the output back to its initial shift state.
  void Reset(std::string& out) {
    char room[64];
    char* output = room;
    std::size_t outputLeft = sizeof room;
    // A null input asks iconv for the closing shift sequence, such as the return to ASCII in
    // ISO-2022-JP; a stateless encoding adds nothing.
    if (iconv(Handle, nullptr, nullptr, &output, &outputLeft) != static_cast<std::size_t>(-1))
      out.append(room, static_cast<std::size_t>(output - room));
  }

 private:
  iconv_t Handle;
};

// The C library's name for an encoding. Shift_JIS is read as the world
// writes it, as Windows-31J (code page 932), where the byte of the
// backslash is the backslash (the C library's Shift_JIS makes it a yen
// sign, and its tilde an overline).
std::string IconvName(const std::string& encoding) {
  return AnyOf(encoding, {"Shift_JIS", "Shift-JIS", "SJIS", "MS_Kanji", "csShiftJIS", "x-sjis"}) ? "CP932"
                                                                                                 : encoding;
}

class TIconvDecoder final : public TTextDecoder {
 public:
  explicit TIconvDecoder(const std::string& encoding) : Converter("UTF-8", IconvName(encoding)) {}
  bool Opened() const { return Converter.Opened(); }

  bool Decode(const char*& in, const char* end, std::string& out) override {
    // A character cut at end stops the conversion with EINVAL, which counts as success here and
    // leaves its bytes unread.
    return Converter.Convert(in, end, out) != EILSEQ;
  }

 private:
  TIconv Converter;
};

class TIconvEncoder final : public TTextEncoder {
 public:
  explicit TIconvEncoder(const std::string& encoding)
      : Converter(IconvName(encoding), "UTF-8"), Probe(IconvName(encoding), "UTF-8") {}
  bool Opened() const { return Converter.Opened() && Probe.Opened(); }

  bool Encode(const char*& in, const char* end, std::string& out) override {
    return Converter.Convert(in, end, out) != EILSEQ;
  }
  void Finish(std::string& out) override { Converter.Reset(out); }

  // A probe of its own, so that a shift state of the output stays as the
  // text left it; answers are kept, as few characters recur more often.
  bool Holds(std::uint32_t code) override {
    const auto known = Answers.find(code);
    if (known != Answers.end()) return known->second;
    std::string character;
    AppendUtf8(code, character);
    const char* in = character.data();
    std::string ignored;
    // Only status 0 means that the whole character was converted; the bytes produced are dropped.
    const bool held = Probe.Convert(in, in + character.size(), ignored) == 0;
    Answers.emplace(code, held);
    return held;
  }

 private:
  TIconv Converter;
  TIconv Probe;
  std::unordered_map<std::uint32_t, bool> Answers;
};

}  // namespace

// The order of the tests matters, because longer patterns begin with shorter ones: FF FE 00 00 is
// the UTF-32LE mark but starts with the UTF-16LE mark FF FE. The sv suffix keeps the zero bytes
// inside the literals, which a plain C string would end at.
TTextStart DetectTextStart(std::string_view start) {
  using namespace std::string_view_literals;
  TTextStart found;
  if (StartsWith(start, "\xEF\xBB\xBF"sv)) {
    found.MarkLength = 3;
  } else if (StartsWith(start, "\0\0\xFE\xFF"sv)) {
    found = {TUnicodeForm::UTF32BE, 4, false};
  } else if (StartsWith(start, "\xFF\xFE\0\0"sv)) {
    found = {TUnicodeForm::UTF32LE, 4, false};
  } else if (StartsWith(start, "\xFE\xFF"sv)) {
    found = {TUnicodeForm::UTF16BE, 2, false};
  } else if (StartsWith(start, "\xFF\xFE"sv)) {
    found = {TUnicodeForm::UTF16LE, 2, false};
  } else if (StartsWith(start, "\0\0\0<"sv)) {
    found.Form = TUnicodeForm::UTF32BE;
  } else if (StartsWith(start, "<\0\0\0"sv)) {
    found.Form = TUnicodeForm::UTF32LE;
  } else if (StartsWith(start, "\0\0<\0"sv) || StartsWith(start, "\0<\0\0"sv)) {
    // Tested before the two-byte forms, as 00 3C 00 00 would otherwise pass for UTF-16BE.
    found.UnusualOrder = true;
  } else if (StartsWith(start, "\0<"sv)) {
    found.Form = TUnicodeForm::UTF16BE;
  } else if (StartsWith(start, "<\0"sv)) {
    found.Form = TUnicodeForm::UTF16LE;
  }
  return found;
}

const char* UnicodeFormName(TUnicodeForm form) {
  switch (form) {
    case TUnicodeForm::UTF16LE:
      return "UTF-16LE";
    case TUnicodeForm::UTF16BE:
      return "UTF-16BE";
    case TUnicodeForm::UTF32LE:
      return "UTF-32LE";
    case TUnicodeForm::UTF32BE:
      return "UTF-32BE";
    case TUnicodeForm::None:
      break;
  }
  return "";
}

bool IsUTF16(TUnicodeForm form) { return form == TUnicodeForm::UTF16LE || form == TUnicodeForm::UTF16BE; }

TUnicodeForm DeclaredUnicodeForm(const std::string& encoding) {
  if (AnyOf(encoding, {"UTF-16", "UTF-16LE", "UTF16", "ISO-10646-UCS-2", "UCS-2", "UCS-2LE", "csUnicode"}))
    return TUnicodeForm::UTF16LE;
  if (AnyOf(encoding, {"UTF-16BE", "UCS-2BE"})) return TUnicodeForm::UTF16BE;
  if (AnyOf(encoding, {"UTF-32", "UTF-32LE", "UTF32", "ISO-10646-UCS-4", "UCS-4", "UCS-4LE", "csUCS4"}))
    return TUnicodeForm::UTF32LE;
  if (AnyOf(encoding, {"UTF-32BE", "UCS-4BE"})) return TUnicodeForm::UTF32BE;
  return TUnicodeForm::None;
}

// Swapping twice gives the first form again, and None stays None.
TUnicodeForm SwappedForm(TUnicodeForm form) {
  switch (form) {
    case TUnicodeForm::UTF16LE:
      return TUnicodeForm::UTF16BE;
    case TUnicodeForm::UTF16BE:
      return TUnicodeForm::UTF16LE;
    case TUnicodeForm::UTF32LE:
      return TUnicodeForm::UTF32BE;
    case TUnicodeForm::UTF32BE:
      return TUnicodeForm::UTF32LE;
    case TUnicodeForm::None:
      break;
  }
  return form;
}

bool IsUTF8Name(const std::string& encoding) { return AnyOf(encoding, {"UTF-8", "UTF8"}); }

// Needs at before end, as the lead byte is read unchecked. The lead gives the length and the top
// bits, and each further byte adds six: E2 82 AC goes 0x2, 0x82, 0x20AC. code is meaningful only
// when the result is not 0, since it is filled in along the way.
std::size_t ReadUtf8(const char* at, const char* end, std::uint32_t& code, bool* cut) {
  if (cut != nullptr) *cut = false;
  const auto lead = static_cast<unsigned char>(*at);
  std::size_t length = 0;
  std::uint32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // C0 and C1 are left out because they could only begin overlong forms of codes below 0x80, and
  // leads above F4 because they would pass 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i == end) {
      if (cut != nullptr) *cut = true;
      return 0;
    }
    const auto next = static_cast<unsigned char>(at[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Catches what the lead alone cannot: E0 80 80 gives 0, below the least of 0x800, and F4 90 80
  // 80 gives 0x110000.
  if (code < least || IsSurrogate(code) || code >= 0x110000) return 0;
  return length;
}

std::unique_ptr<TTextDecoder> TTextDecoder::Create(TUnicodeForm form) {
  return std::make_unique<TUnicodeDecoder>(form);
}

// Unicode names are looked up first, so "UTF-16" means the little-endian decoder above and not
// whatever iconv takes it for.
std::unique_ptr<TTextDecoder> TTextDecoder::Create(const std::string& encoding) {
  const TUnicodeForm form = DeclaredUnicodeForm(encoding);
  if (form != TUnicodeForm::None) return Create(form);
  auto decoder = std::make_unique<TIconvDecoder>(encoding);
  // The descriptor is opened in the constructor, which cannot return a failure, so the object is
  // built first and dropped if that did not work.
  if (!decoder->Opened()) return nullptr;
  return decoder;
}

std::unique_ptr<TTextEncoder> TTextEncoder::Create(TUnicodeForm form) {
  return std::make_unique<TUnicodeEncoder>(form);
}

std::unique_ptr<TTextEncoder> TTextEncoder::Create(const std::string& encoding) {
  const TUnicodeForm form = DeclaredUnicodeForm(encoding);
  if (form != TUnicodeForm::None) return Create(form);
  auto encoder = std::make_unique<TIconvEncoder>(encoding);
  // Covers both descriptors, the one for the output and the probe; nil is returned if either did
  // not open.
  if (!encoder->Opened()) return nullptr;
  return encoder;
}

}  // namespace XMLParser
