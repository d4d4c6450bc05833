#pragma once
// The command line's texts for people in the user's language. The English texts in the code are
// the source texts; translations/cli/torvanic-cli_LANG.ts hold their translations, which the build
// compiles into a table (cmake/TsTable.cmake), so the program needs no Qt and no file at run time.
// The `lupdate` target finds the texts by the calls Tr("...") and TrNoop("...").
//
// Texts for machines (--json, .spp files, the log's frames) never go through here.

#include "common/Phrase.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Cli {

// The text `source` in the chosen language; `source` itself in English or when no translation has it.
const char* Tr(const char* source);
// Phrases (a finding, a library's error message) in the chosen language, one after the other.
std::string Tr(const TPhrases& phrases);
// Marks a text for translation where it is kept for later (Tr translates it when it is shown).
constexpr const char* TrNoop(const char* source) { return source; }

// `text` with %1 to %9 replaced by `args` in one pass (a translation may put them in another order;
// an argument that holds "%2" stays as it is).
std::string Format(const std::string& text, std::initializer_list<std::string> args);

// The width of `text` on a terminal in characters: its UTF-8 code points (the translations hold no
// wide or combining characters).
size_t TextWidth(const std::string& text);

// The language Tr translates into from now on: "de", "fr", "es", "it", "pl", "nl"; anything else
// (empty, "en") means the English source texts.
void SetLanguage(const std::string& language);

// The language of the messages by the environment, as the C library chooses the messages'
// locale: LC_ALL, else LC_MESSAGES, else LANG, the first one set and not empty. "C", "POSIX" and
// no locale at all mean English; otherwise LANGUAGE (a list like "nl:de") may name the languages
// to try first. Returns one of the translated languages, or "" for English.
std::string ChooseLanguage(const std::function<std::string(const char*)>& env);

// The languages translated, and one language's table (source, translation), for the tests.
const std::vector<std::string>& Languages();
struct TTranslation {
  const char* Source;
  const char* Text;
};
std::vector<TTranslation> TranslationsOf(const std::string& language);
// The number of source texts; each language's table has them all when its file is finished.
size_t SourceTextCount();

}  // namespace Cli
