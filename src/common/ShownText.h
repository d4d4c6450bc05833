#pragma once
// Text from outside the program (an adapter's USB strings, a process's name, a file's name, what
// the system says) made safe to show: a terminal would obey the control bytes it may carry (ESC
// starts a sequence that can clear the screen or move the cursor), and a byte that is not UTF-8
// breaks a JSON document. Control characters and such bytes become visible escapes ("\x1b",
// "\u009b"); every other character, whatever its script, stays as it is. Backslashes stay too, so
// that text shown once can be shown again unchanged.

#include <cstdio>
#include <string>
#include <string_view>

namespace ShownTextDetail {

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point; 0 when
// the first byte begins none (a stray continuation byte, a cut or overlong sequence, a surrogate,
// a value beyond U+10FFFF).
inline size_t DecodeOne(std::string_view text, char32_t& code) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  if (first < 0x80) return code = first, 1;
  const size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                        : first >= 0xE0 && first <= 0xEF ? 3
                        : first >= 0xF0 && first <= 0xF4 ? 4
                                                         : 0;
  if (length == 0 || text.size() < length) return 0;
  code = first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

inline std::string Hex(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

inline std::string Shown(std::string_view text, bool keepLines) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t code = 0;
    const size_t length = DecodeOne(text.substr(at), code);
    if (length == 0) {
      out += Hex("\\x%02x", static_cast<unsigned char>(text[at]));
      ++at;
      continue;
    }
    if (keepLines && (code == '\n' || code == '\t'))
      out += static_cast<char>(code);
    else if (code < 0x20 || code == 0x7F)
      out += Hex("\\x%02x", static_cast<unsigned>(code));
    else if (code >= 0x80 && code <= 0x9F)  // the C1 controls, which some terminals obey as ESC sequences
      out += Hex("\\u%04x", static_cast<unsigned>(code));
    else
      out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace ShownTextDetail

// One field from outside (a name, a string an adapter reports): every control character escaped,
// line ends and tabs too, and every byte that is not part of valid UTF-8 as "\xNN".
inline std::string ShownText(std::string_view text) { return ShownTextDetail::Shown(text, false); }

// A whole text for a terminal or a window: as ShownText, but its line ends and tabs kept.
inline std::string ShownLines(std::string_view text) { return ShownTextDetail::Shown(text, true); }

// The length of the well-formed UTF-8 sequence at the start of `text` (0: its first byte begins
// none), with its code point in `code`: for writers of other escapes, such as JSON's.
inline size_t Utf8Sequence(std::string_view text, char32_t& code) { return ShownTextDetail::DecodeOne(text, code); }
