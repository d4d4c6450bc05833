/*
 * Turns the English source texts into the chosen language by looking them up in tables compiled in
 * from CliTranslations.inc. SetLanguage points FTable at one language's table, and every Tr call
 * after that searches a map that is built from that table the first time it is used.
 * ChooseLanguage works out the language from the environment variables, and RunCli passes the
 * result on to SetLanguage. Format and TextWidth are the helpers the commands use to fill
 * placeholders and to line up columns.
 */
#include "Translate.h"

#include "controller/ConnectionCheck.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

namespace Cli {

namespace {

// One language's compiled table: Entries points to Count pairs of source text and translation.
struct TLanguageTable {
  const char* Language;
  const TTranslation* Entries;
  size_t Count;
};

// CliTranslations.inc, made by the build from the .ts files: the arrays of TTranslation and
// AllTables, the list of TLanguageTable.
#include "CliTranslations.inc"

// Stays null for English or for a language without a table; then Tr returns its argument
// unchanged.
const TLanguageTable* FTable = nullptr;

// Compares the strings' contents rather than their addresses, so a literal in the code finds the
// table's entry even though the two sit at different addresses.
struct TLess {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

// Each language's map is built on its first lookup and then kept. A table with Count 0 leaves its
// map empty, so it is rebuilt, still empty, on every call. Where a source text appears twice,
// emplace keeps the first translation.
const std::map<const char*, const char*, TLess>& Lookup(const TLanguageTable& table) {
  static std::map<const char*, std::map<const char*, const char*, TLess>> built;
  auto& map = built[table.Language];
  if (map.empty())
    for (size_t i = 0; i < table.Count; ++i) map.emplace(table.Entries[i].Source, table.Entries[i].Text);
  return map;
}

const TLanguageTable* FindTable(std::string_view language) {
  for (const auto& t : AllTables)
    if (language == t.Language) return &t;
  return nullptr;
}

// "de_DE.UTF-8", "de@euro", "de" -> "de".
std::string LanguagePart(const std::string& locale) { return locale.substr(0, locale.find_first_of("_.@")); }

}  // namespace

// An entry whose translation is empty, as in an unfinished .ts file, falls back to the English
// source. For example, Tr("deadband") in "de" returns the German text, or "deadband" when that
// entry is empty.
const char* Tr(const char* source) {
  if (!FTable) return source;
  const auto& map = Lookup(*FTable);
  const auto found = map.find(source);
  return found == map.end() || !*found->second ? source : found->second;
}

std::string Tr(const TPhrases& phrases) {
  return PhrasesText(phrases, [](const char* pattern) { return std::string(Tr(pattern)); });
}

std::string Format(const std::string& text, std::initializer_list<std::string> args) {
  return FillPattern(text, std::vector<std::string>(args));
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "ü" is 0xC3 0xBC, so it
// counts as 1.
size_t TextWidth(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void SetLanguage(const std::string& language) { FTable = FindTable(language); }

std::string ChooseLanguage(const std::function<std::string(const char*)>& env) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = env(name); !locale.empty()) break;
  // "C", "POSIX" and "C.UTF-8" mean English, and LANGUAGE is then not read at all.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
  std::string list = env("LANGUAGE");
  for (size_t start = 0; start < list.size();) {
    // find returns npos for the last item, and min turns that into the list's end.
    const size_t end = std::min(list.find(':', start), list.size());
    const std::string language = LanguagePart(list.substr(start, end - start));
    // An "en" in the list stops the search. "en:de" gives English, while "nl:de" gives "nl" when a
    // Dutch table exists.
    if (language == "en") return "";
    if (FindTable(language)) return language;
    start = end + 1;
  }
  // Falls back to the locale's language: "de_DE.UTF-8" is looked up as "de".
  const std::string language = LanguagePart(locale);
  return FindTable(language) ? language : "";
}

const std::vector<std::string>& Languages() {
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> list;
    for (const auto& t : AllTables) list.push_back(t.Language);
    return list;
  }();
  return languages;
}

std::vector<TTranslation> TranslationsOf(const std::string& language) {
  const TLanguageTable* table = FindTable(language);
  return table ? std::vector<TTranslation>(table->Entries, table->Entries + table->Count) : std::vector<TTranslation>{};
}

size_t SourceTextCount() { return SourceCount; }

}  // namespace Cli
