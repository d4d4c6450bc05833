#pragma once
// Sentences for people kept as their English pattern and arguments, so that each program can show
// them in the user's language: the libraries have no translations of their own, the editor and the
// command line translate the patterns when they show them.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A sentence as its English pattern and its arguments. The pattern is the source text a program
// translates; %1 to %9 stand for the arguments, which a translation may put in another order.
struct TPhrase {
  const char* Pattern;
  std::vector<std::string> Args;
};
using TPhrases = std::vector<TPhrase>;

// Marks a pattern of the libraries' messages for the translation tools where it is written.
namespace Message {
constexpr const char* Phrase(const char* pattern) { return pattern; }
}  // namespace Message

// A text that is shown as it is in every language: the system's own reasons, file and port names.
inline TPhrase Verbatim(std::string text) { return {"%1", {std::move(text)}}; }

// `pattern` with %1 to %9 replaced by `args`, in one pass (an argument that holds "%2" stays so).
inline std::string FillPattern(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t n = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : 9;
    if (pattern[i] == '%' && n < args.size()) {
      out += args[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// The phrases one after the other, each pattern as `translate` (const char* -> std::string) gives
// it in a language, its arguments filled in.
template <typename F>
std::string PhrasesText(const TPhrases& phrases, F translate) {
  std::string text;
  for (const auto& p : phrases) text += FillPattern(translate(p.Pattern), p.Args);
  return text;
}

// The phrases in English, one after the other.
inline std::string English(const TPhrases& phrases) {
  return PhrasesText(phrases, [](const char* pattern) { return std::string(pattern); });
}

// An error whose message is said in phrases; what() is its English.
class EPhrased : public std::runtime_error {
 public:
  explicit EPhrased(const std::string& message) : EPhrased(TPhrases{Verbatim(message)}) {}
  explicit EPhrased(TPhrases phrases) : std::runtime_error(English(phrases)), Phrases(std::move(phrases)) {}
  TPhrases Phrases;
};
