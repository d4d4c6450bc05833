// Text from outside the program as it is shown: control characters and bytes that are not UTF-8
// escaped, everything else as it came.
#include "ShownText.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownText, EscapesControlsAndBytesThatAreNotUtf8) {
  struct TCase {
    std::string In, Text, Lines;  // ShownText, ShownLines
  };
  const TCase cases[] = {
      {"minicom", "minicom", "minicom"},
      {"Gerät über µC 日本 🙂 a\\b", "Gerät über µC 日本 🙂 a\\b", "Gerät über µC 日本 🙂 a\\b"},
      {"\x1b[2J\x1b[Hevil", "\\x1b[2J\\x1b[Hevil", "\\x1b[2J\\x1b[Hevil"},
      {"a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd", "a\nb\tc\\x0dd"},
      {std::string("n\0ul\x7f", 5), "n\\x00ul\\x7f", "n\\x00ul\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\u009b2J", "\\u009b2J"},  // the C1 controls, in UTF-8
      {"\x9b"
       "2J \xff",
       "\\x9b2J \\xff", "\\x9b2J \\xff"},                                                     // lone bytes
      {"\xe2\x82", "\\xe2\\x82", "\\xe2\\x82"},                                               // a sequence cut short
      {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},  // overlong; surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\\xf4\\x90\\x80\\x80"},                   // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(ShownText(c.In), c.Text);
    EXPECT_EQ(ShownLines(c.In), c.Lines);
    EXPECT_EQ(ShownText(c.Text), c.Text);  // shown again, unchanged
  }
}

}  // namespace
