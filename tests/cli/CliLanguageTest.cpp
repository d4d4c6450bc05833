// torvanic-cli in the user's language: the translation tables are whole and keep their
// placeholders, the language follows the locale's variables, the English texts stay as they
// were, and what is meant for machines is the same in every language.
#include "CliRun.h"
#include "EscSimulator.h"
#include "cli/Translate.h"
#include "profile/SpedV4Device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

namespace {

const std::vector<std::string> Translated = {"de", "fr", "es", "it", "pl", "nl"};

// The placeholders of a text, sorted: a translation must use each of its source's, once each.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  static const std::regex placeholder("%[1-9]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  std::sort(found.begin(), found.end());
  return found;
}

// What the layout of the output rests on: a text's leading spaces and newlines and its final newline.
std::string Frame(const std::string& text) {
  const size_t lead = text.find_first_not_of(" \n");
  return text.substr(0, lead == std::string::npos ? text.size() : lead) + "|" + (text.ends_with('\n') ? "\n" : "");
}

TEST(CliTranslations, EveryEntryFinishedWithTheSourcePlaceholders) {
  EXPECT_EQ(Cli::Languages(), Translated);
  for (const auto& language : Translated) {
    SCOPED_TRACE(language);
    const auto table = Cli::TranslationsOf(language);
    EXPECT_EQ(table.size(), Cli::SourceTextCount()) << "an unfinished entry in torvanic-cli_" << language << ".ts";
    for (const auto& entry : table) {
      EXPECT_STRNE(entry.Text, "") << entry.Source;
      EXPECT_EQ(Placeholders(entry.Text), Placeholders(entry.Source)) << entry.Source << "\n -> " << entry.Text;
      EXPECT_EQ(Frame(entry.Text), Frame(entry.Source)) << entry.Source << "\n -> " << entry.Text;
    }
  }
}

TEST(CliTranslations, LanguageFromTheLocale) {
  struct TCase {
    std::map<std::string, std::string> Env;
    std::string Language;
  };
  const TCase cases[] = {
      {{}, ""},
      {{{"LANG", "C"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "en_US.UTF-8"}}, ""},
      {{{"LANG", "pt_BR.UTF-8"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA"}}, "fr"},
      {{{"LANG", "es_MX.UTF-8"}}, "es"},
      {{{"LANG", "it_IT@euro"}}, "it"},
      {{{"LANG", "pl_PL.UTF-8"}}, "pl"},
      {{{"LANG", "nl_BE.UTF-8"}}, "nl"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}}, "pl"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:de"}}, "nl"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:it"}}, "it"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
  };
  for (const auto& c : cases) {
    std::string trace;
    for (const auto& [name, value] : c.Env) trace += name + "=" + value + " ";
    EXPECT_EQ(Cli::ChooseLanguage([&](const char* name) {
                const auto found = c.Env.find(name);
                return found == c.Env.end() ? std::string() : found->second;
              }),
              c.Language)
        << trace;
  }
}

TEST(CliTranslations, PlaceholdersInAnyOrderAndOnlyOnce) {
  EXPECT_EQ(Cli::Format("%2 then %1", {"a", "b"}), "b then a");
  EXPECT_EQ(Cli::Format("%1: %2", {"%2", "x"}), "%2: x");
  EXPECT_EQ(Cli::Format("stick %, 100 %", {"a"}), "stick %, 100 %");
}

// The program run under `locale`, with a profile file and an answering controller at hand.
struct TRun {
  TTempDir Dir;
  TEscSimulator Sim;
  TRun() {
    TSpedV4Device profile;
    profile.Clear();
    profile.SetY(20, 200);
    profile.SaveToFile(Dir.File("a.spp"));
    profile.SetY(80, 17);
    profile.SaveToFile(Dir.File("b.spp"));
  }
  TResult operator()(const std::vector<std::string>& locale, std::vector<std::string> args) {
    for (auto& a : args)
      if (a[0] == '@') a = a == "@port" ? Sim.SlavePath() : Dir.File(a.substr(1));
    return Finish(Dir, Start(Dir, args, true, "", locale));
  }
};

// `english` with every help text of the table replaced by its translation in `language`.
std::string TranslatedHelp(std::string english, const std::string& language) {
  auto table = Cli::TranslationsOf(language);
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) {
    return std::string_view(a.Source).size() > std::string_view(b.Source).size();
  });
  for (const auto& entry : table) {
    if (!std::string_view(entry.Source).ends_with('\n')) continue;
    if (const size_t at = english.find(entry.Source); at != std::string::npos)
      english.replace(at, std::string_view(entry.Source).size(), entry.Text);
  }
  return english;
}

class CliLanguage : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { Cli::SetLanguage(GetParam()); }
  void TearDown() override { Cli::SetLanguage(""); }
  // "LANG=de_DE.UTF-8" and so on.
  std::string Locale() const {
    std::string country = GetParam();
    std::transform(country.begin(), country.end(), country.begin(), ::toupper);
    return "LANG=" + GetParam() + "_" + country + ".UTF-8";
  }
};

TEST_P(CliLanguage, HelpTranslated) {
  TRun run;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"write", "--help"}}) {
    const TResult english = run({"LANG=C"}, args), translated = run({Locale()}, args);
    std::string expected = TranslatedHelp(english.Out, GetParam());
    if (args.size() > 1) {  // the first line, "usage: torvanic-cli write FILE.spp ..."
      const std::string first = english.Out.substr(0, english.Out.find('\n'));
      expected.replace(0, first.size(), Cli::Format(Cli::Tr("usage: torvanic-cli %1"), {first.substr(20)}));
    }
    EXPECT_NE(translated.Out, english.Out);
    EXPECT_EQ(translated.Out, expected);
    EXPECT_EQ(translated.Status, 0);
  }
}

TEST_P(CliLanguage, MessagesTranslatedStatusesKept) {
  TRun run;
  const TResult unknown = run({Locale()}, {"flash"});
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_EQ(unknown.Err, "torvanic-cli: " +
                             Cli::Format(Cli::Tr("%1 (\"torvanic-cli --help\" lists the commands)"),
                                         {Cli::Format(Cli::Tr("unknown command: %1"), {"flash"})}) +
                             "\n");
  const TResult test = run({Locale()}, {"test", "@port"});
  EXPECT_EQ(test.Status, 0);
  EXPECT_EQ(test.Out, std::string(Cli::Tr("ESC connected")) + "\n");
  // The connection check's finding, its port put into the translated sentence.
  const TResult check = run({Locale()}, {"check", "@port"});
  EXPECT_EQ(check.Status, 0);
  EXPECT_EQ(check.Out,
            Cli::Format(Cli::Tr("The controller answers on %1: the connection works."), {run.Sim.SlavePath()}) + "\n");
  // The table of show: translated headings over the columns of figures.
  const TResult show = run({Locale()}, {"show", "@a.spp"});
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = show.Out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(show.Out.substr(at, end - at));
  ASSERT_GT(lines.size(), 22u) << show.Out;
  const std::string& heading = lines[1];
  EXPECT_EQ(heading.rfind(Cli::Tr("breakpoint")), heading.size() - std::string_view(Cli::Tr("breakpoint")).size());
  const size_t yEnd = heading.find("  Y  ") + 3;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(lines[2 + 20], m, std::regex(R"(^ *20 +40 +-?[0-9.]+ +(200) )"))) << lines[2 + 20];
  EXPECT_EQ(Cli::TextWidth(heading.substr(0, yEnd)), static_cast<size_t>(m.position(1) + m.length(1))) << heading;
}

// What the libraries say, a port or a file that cannot be opened, comes in the language too.
TEST_P(CliLanguage, LibraryMessagesTranslated) {
  TRun run;
  const std::string port = run.Dir.File("no-port"), file = run.Dir.File("no-file.spp");
  const struct {
    std::vector<std::string> Args;
    std::string Said;
    int Status;
  } cases[] = {
      {{"test", port}, Cli::Format(Cli::Tr("TCOMPORT : cannot open %1"), {port}), 3},
      {{"show", file}, Cli::Format(Cli::Tr("Cannot open file \"%1\": %2"), {file, ""}), 2},
  };
  for (const auto& c : cases) {
    const TResult said = run({Locale()}, c.Args);
    EXPECT_EQ(said.Status, c.Status) << c.Args[0];
    EXPECT_NE(said.Err.find(c.Said), std::string::npos) << said.Err;
  }
}

// Machine-readable output and exit statuses do not change with the language.
TEST_P(CliLanguage, JsonTheSameInEveryLanguage) {
  TRun run;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"show", "@a.spp", "--json"},
                                               {"diff", "@a.spp", "@b.spp", "--json"},
                                               {"check", "@port", "--json"}}) {
    const TResult english = run({"LANG=C"}, args), translated = run({Locale()}, args);
    EXPECT_EQ(translated.Status, english.Status) << args[0];
    EXPECT_EQ(translated.Out, english.Out) << args[0];
  }
}

// Under an English, unknown or no locale the texts are the English ones, as they were before
// the program had translations (the files hold what it printed then).
TEST(CliEnglish, TheTextsAsTheyWere) {
  const std::vector<std::vector<std::string>> locales = {
      {},
      {"LANG=C"},
      {"LANG=en_US.UTF-8"},
      {"LANG=pt_BR.UTF-8"},
      {"LC_ALL=POSIX", "LANG=de_DE.UTF-8"},
      {"LC_MESSAGES=C.UTF-8", "LANG=fr_FR.UTF-8"},
  };
  TRun run;
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.empty() ? "no locale" : locale.front());
    EXPECT_EQ(run(locale, {"--help"}).Out, TTempDir::Read(TORVANIC_CLI_GOLDEN "/help-C.txt"));
    EXPECT_EQ(run(locale, {"write", "--help"}).Out, TTempDir::Read(TORVANIC_CLI_GOLDEN "/write-help-C.txt"));
    EXPECT_EQ(run(locale, {"flash"}).Err,
              "torvanic-cli: unknown command: flash (\"torvanic-cli --help\" lists the commands)\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CliLanguage, ::testing::ValuesIn(Translated),
                         [](const auto& info) { return info.param; });

}  // namespace
