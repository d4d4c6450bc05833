// Text from outside the program as it is shown: control characters and bytes that are not UTF-8
// escaped, everything else as it came.
#include "common/ShownText.h"

#include <gtest/gtest.h>

TEST(ShownText, EscapesControlsAndBytesThatAreNotUtf8) {
  const struct {
    std::string In, Text, Lines;  // ShownText, ShownLines
  } cases[] = {
      {"Gerät µC 日本 🙂 a\\b", "Gerät µC 日本 🙂 a\\b", "Gerät µC 日本 🙂 a\\b"},
      {"\x1b[2Jevil", "\\x1b[2Jevil", "\\x1b[2Jevil"},
      {std::string("a\nb\tc\rd\x7f\0", 9), "a\\x0ab\\x09c\\x0dd\\x7f\\x00", "a\nb\tc\\x0dd\\x7f\\x00"},
      {"\xc2\x9b"
       "2J",
       "\\u009b2J", "\\u009b2J"},  // a C1 control in UTF-8
      // A lone byte, a cut sequence, an overlong one, a surrogate, beyond U+10FFFF.
      {"\x9b \xe2\x82 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
       "\\x9b \\xe2\\x82 \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80",
       "\\x9b \\xe2\\x82 \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownText(c.In), c.Text);
    EXPECT_EQ(ShownLines(c.In), c.Lines);
    EXPECT_EQ(ShownText(c.Text), c.Text);  // shown again, unchanged
  }
}
