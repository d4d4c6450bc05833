/*
 * Converts settings values between their plain text, their stored form and the toolkit's INI text.
 * StoredText and TextOf map a text to its stored form and back. IniValue and WithIniValue both
 * call Find, which walks the entries given by NextLine, follows which group each entry falls in,
 * and matches key names through UnescapedName. IniValue reads the matched line's value with
 * UnescapedValue. WithIniValue writes a name with EscapedName and a value with EscapedValue, and
 * swaps in only the matched line's byte range, so the rest of the text is copied unchanged.
 */
#include "SettingsText.h"

#include <cstdio>

namespace SettingsText {

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects a digit that IsHexDigit accepts: "| 0x20" lowercases A-F, so 'B' (0x42) becomes 'b' and
// gives 11.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

std::string LowerHex(unsigned value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%x", value);
  return digits;
}

// One UTF-16 code unit (an escape's value) in UTF-8.
void AppendUtf8(std::string& text, unsigned unit) {
  // Takes one unit up to 0xFFFF and encodes it alone, in one to three bytes; for example 0xE9
  // gives C3 A9.
  if (unit < 0x80) {
    text += static_cast<char>(unit);
  } else if (unit < 0x800) {
    text += static_cast<char>(0xC0 | (unit >> 6));
    text += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | ((unit >> 12) & 0x0F));
    text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (unit & 0x3F));
  }
}

bool IsIniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  // Also strips vertical tabs and form feeds, which IsIniSpace does not count.
  const auto space = [](char c) { return IsIniSpace(c) || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  return true;
}

// A group's or key's name in the file: letters, digits, "_", "-" and "." as they are, "/" as "\",
// any other byte as "%XX".
std::string EscapedName(std::string_view name) {
  static const char hex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '/')
      escaped += '\\';
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.')
      escaped += c;
    else
      escaped += {'%', hex[b >> 4], hex[b & 15]};
  }
  return escaped;
}

// A name as the file has it: "\" is "/", "%XX" and "%UXXXX" are characters, the rest is UTF-8.
std::string UnescapedName(std::string_view name) {
  std::string text;
  for (size_t i = 0; i < name.size();) {
    if (name[i] == '\\') {
      text += '/';
      ++i;
      continue;
    }
    // "%U" followed by four hex digits is one UTF-16 unit, otherwise "%" takes two digits; the
    // value is read as a character, so "%C3" gives U+00C3 in UTF-8 (C3 83).
    const size_t first = i + 1 < name.size() && name[i + 1] == 'U' ? i + 2 : i + 1;
    const size_t digits = first == i + 2 ? 4 : 2;
    unsigned unit = 0;
    bool escape = name[i] == '%' && first + digits <= name.size();
    for (size_t d = 0; escape && d < digits; ++d) {
      escape = IsHexDigit(name[first + d]);
      unit = unit * 16 + (escape ? HexValue(name[first + d]) : 0);
    }
    // A "%" without enough valid digits stays a plain byte, and reading resumes at the byte after
    // it.
    if (!escape) {
      text += name[i++];
      continue;
    }
    AppendUtf8(text, unit);
    i = first + digits;
  }
  return text;
}

std::string EscapedValue(std::string_view value) {
  // Bytes of 0x7F and above pass through as UTF-8, except in byte-array, variant and date forms,
  // where they are escaped as "\x..".
  const bool utf8 = !StartsWith(value, "@ByteArray(") && !StartsWith(value, "@Variant(") && !StartsWith(value, "@DateTime(");
  bool quoted = false, escapeNextIfDigit = false;
  std::string escaped;
  for (const char c : value) {
    const auto b = static_cast<unsigned char>(c);
    // A single ";", "," or "=" anywhere in the value quotes the whole value.
    quoted = quoted || c == ';' || c == ',' || c == '=';
    // UnescapedValue reads every hex digit after "\x", so byte 0x01 followed by 'a' must be
    // written "\x1\x61", not "\x1a".
    if (escapeNextIfDigit && IsHexDigit(c)) {  // a digit after a hexadecimal escape would join it
      escaped += "\\x" + LowerHex(b);
      continue;
    }
    escapeNextIfDigit = false;
    static constexpr std::string_view named = "\aa\bb\ff\nn\rr\tt\vv";
    // The table holds pairs of a control byte and its letter, and only even positions are bytes: a
    // tab sits at 10 and gives "\t", while the letter 'a' is found at 1 and stays as it is.
    if (const size_t at = c == '\0' ? named.npos : named.find(c); at != named.npos && at % 2 == 0) {
      escaped += {'\\', named[at + 1]};
    } else if (c == '"' || c == '\\') {
      escaped += {'\\', c};
    } else if (c == '\0') {
      escaped += "\\0";
      escapeNextIfDigit = true;
    } else if (b <= 0x1F || (b >= 0x7F && !utf8)) {
      escaped += "\\x" + LowerHex(b);
      escapeNextIfDigit = true;
    } else {
      escaped += c;
    }
  }
  // Quotes around a leading or trailing space keep it from being trimmed when the value is read
  // back.
  if (quoted || (!escaped.empty() && (escaped.front() == ' ' || escaped.back() == ' '))) return '"' + escaped + '"';
  return escaped;
}

// A value as the file has it; nothing when an unquoted comma makes it a list.
std::optional<std::string> UnescapedValue(std::string_view text) {
  std::string value;
  bool list = false, inQuotes = false, quoted = false;
  size_t i = 0, keep = 0;  // trailing spaces before `keep` came from escapes or quotes and stay
  const auto skipSpaces = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    keep = value.size();
  };
  const auto chopSpaces = [&] {
    while (value.size() > keep && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  };
  skipSpaces();
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\\') {
      if (++i >= text.size()) break;
      const char e = text[i++];
      // Each escape letter is paired with its byte; an escape letter not in this table and not
      // starting a number is dropped.
      static constexpr std::string_view named = "a\ab\bf\fn\nr\rt\tv\v\"\"\?\?''\\\\";
      if (const size_t at = named.find(e); at != named.npos && at % 2 == 0) {
        value += named[at + 1];
      } else if ((e == 'x' && i < text.size() && IsHexDigit(text[i])) || (e >= '0' && e <= '7')) {
        const bool hex = e == 'x';
        unsigned unit = hex ? 0 : static_cast<unsigned>(e - '0');
        for (; i < text.size() && (hex ? IsHexDigit(text[i]) : text[i] >= '0' && text[i] <= '7'); ++i)
          unit = hex ? unit * 16 + static_cast<unsigned>(HexValue(text[i])) : unit * 8 + static_cast<unsigned>(text[i] - '0');
        AppendUtf8(value, unit & 0xFFFF);
      } else if ((e == '\n' || e == '\r') && i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e) {
        ++i;  // a line continued: the escaped line end is dropped
      }
      // Text produced by an escape, even a space, is never chopped as trailing space.
      keep = value.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      // After a closing quote, the spaces that follow are skipped and keep is moved, so spaces
      // inside the quotes stay.
      if (!inQuotes) skipSpaces();
    } else if (c == ',' && !inQuotes) {
      list = true;
      value.clear();  // only a single text is read
      ++i;
      skipSpaces();
      quoted = false;
    } else {
      // Copies a plain run up to the next backslash, quote or comma; "=" and ";" are ordinary
      // bytes here.
      size_t end = i + 1;
      while (end < text.size() && text[end] != '\\' && text[end] != '"' && text[end] != ',') ++end;
      value += text.substr(i, end - i);
      i = end;
    }
  }
  // Only unquoted values lose trailing spaces, and only those after the last escape.
  if (!quoted) chopSpaces();
  if (list) return std::nullopt;
  return value;
}

// One entry of the INI text, as the toolkit reads it: spaces and empty lines before it skipped,
// ended by a line end or a semicolon outside quotes, continued after a backslash at a line's end;
// comment lines (";" first) skipped. False at the end of the text.
struct TIniLine {
  // Start and End are offsets into the text; End stops before the line end or the semicolon that
  // ends the entry.
  size_t Start = 0, End = 0;
  size_t Equals = std::string_view::npos;  // the first "=" outside quotes
};

bool NextLine(std::string_view data, size_t& pos, TIniLine& line) {
  const size_t size = data.size();
  bool inQuotes = false;
  line.Equals = std::string_view::npos;
  size_t start = pos;
  while (start < size && IsIniSpace(data[start])) ++start;
  size_t i = start;
  while (i < size) {
    const char c = data[i++];
    if (c == '=') {
      if (!inQuotes && line.Equals == std::string_view::npos) line.Equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      // A line end met at the entry's start is an empty line, so the start moves past it.
      if (i == start + 1) {
        ++start;
      } else if (!inQuotes) {
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i < size) {
        const char next = data[i++];
        // A backslash takes the next byte with it, so an escaped "=", quote or line end never
        // counts; "\" followed by CR LF or LF CR takes both bytes.
        if (i < size && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
      }
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == ';') {
      // A semicolon at the start makes a comment line, which is skipped together with the spaces
      // after it.
      if (i == start + 1) {
        while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < size && IsIniSpace(data[i])) ++i;
        start = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
  }
  pos = i;
  line.Start = start;
  line.End = i;
  // Nothing but spaces, empty lines or comments remains, so there is no entry.
  return i > start;
}

// Where a key and its group are in the INI text (the last of several).
struct TFound {
  std::optional<TIniLine> Key;
  std::optional<size_t> GroupEnd;  // the end of the group's last line
};

TFound Find(std::string_view ini, std::string_view group, std::string_view key) {
  TFound found;
  // A UTF-8 byte order mark at the start is skipped.
  size_t pos = StartsWith(ini, "\xEF\xBB\xBF") ? 3 : 0;
  bool inGroup = group.empty();  // the lines before the first section are the nameless group's
  for (TIniLine line; NextLine(ini, pos, line);) {
    const std::string_view text = ini.substr(line.Start, line.End - line.Start);
    // NextLine returned true, so the text is not empty; a header without "]" uses everything after
    // "[".
    if (text.front() == '[') {
      const std::string_view name = Trimmed(text.substr(1, text.find(']') - 1));
      // "[General]" holds the nameless group; a real group called General is written "%General",
      // and its name is compared without unescaping.
      if (SameLetters(name, "general"))
        inGroup = group.empty();
      else if (SameLetters(name, "%general"))
        inGroup = name.substr(1) == group;
      else
        inGroup = UnescapedName(name) == group;
    } else if (inGroup && line.Equals != std::string_view::npos &&
               UnescapedName(Trimmed(ini.substr(line.Start, line.Equals - line.Start))) == key) {
      // A later match replaces an earlier one, so the last of duplicate keys wins.
      found.Key = line;
    }
    // Updated on every line of the group, its header included, so it ends at the last line of the
    // group's last section.
    if (inGroup) found.GroupEnd = line.End;
  }
  return found;
}

}  // namespace

std::string StoredText(std::string_view value) {
  // A text holding NUL is wrapped; "@a" becomes "@@a", and "abc" stays "abc".
  const bool wrapped = value.find('\0') != value.npos;
  std::string stored = wrapped ? "@String(" : StartsWith(value, "@") ? "@" : "";
  stored += value;  // appended apart: mingw's compiler warns falsely about "@" + a text
  if (wrapped) stored += ')';
  return stored;
}

std::optional<std::string> TextOf(std::string_view stored) {
  if (stored.size() > 1 && stored.front() == '@' && stored.back() == ')') {
    // 11 and 8 are the lengths of "@ByteArray(" and "@String(", which are cut off along with the
    // final ")".
    if (StartsWith(stored, "@ByteArray(")) return std::string(stored.substr(11, stored.size() - 12));
    if (StartsWith(stored, "@String(")) return std::string(stored.substr(8, stored.size() - 9));
    for (const std::string_view form : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
      if (StartsWith(stored, form)) return std::nullopt;
  }
  // "@@a" gives "@a"; a text starting with "@" that does not end with ")" is returned unchanged.
  return std::string(StartsWith(stored, "@@") ? stored.substr(1) : stored);
}

bool FlagOf(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }

std::optional<std::string> IniValue(std::string_view ini, std::string_view group, std::string_view key) {
  const TFound found = Find(ini, group, key);
  if (!found.Key) return std::nullopt;
  // The value runs from just after the first unquoted "=" to End, which leaves out the line end.
  return UnescapedValue(ini.substr(found.Key->Equals + 1, found.Key->End - found.Key->Equals - 1));
}

std::string WithIniValue(std::string_view ini, std::string_view group, std::string_view key, std::string_view stored) {
  const std::string line = EscapedName(key) + "=" + EscapedValue(stored);
  // New lines use CR LF whenever the text already has one anywhere.
  const std::string_view eol = ini.find("\r\n") != ini.npos ? "\r\n" : "\n";
  const TFound found = Find(ini, group, key);
  // The whole line is replaced, including the key name as written, which becomes its escaped form.
  if (found.Key)
    return std::string(ini.substr(0, found.Key->Start)) + line + std::string(ini.substr(found.Key->End));
  // Inserted right after the group's last line, so that line's own line end follows the new line.
  if (found.GroupEnd)
    return std::string(ini.substr(0, *found.GroupEnd)) + std::string(eol) + line + std::string(ini.substr(*found.GroupEnd));
  std::string text(ini);
  // Closes an unfinished last line, then adds an empty line: "a=1" becomes
  // "a=1\n\n[Group]\nKey=v\n".
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += eol;
  if (!text.empty()) text += eol;
  std::string header = group.empty() ? "General" : EscapedName(group);
  // Prefixed with "%" so that Find does not read it back as the nameless group.
  if (SameLetters(header, "general") && !group.empty()) header = "%" + header;
  return text + "[" + header + "]" + std::string(eol) + line + std::string(eol);
}

}  // namespace SettingsText
