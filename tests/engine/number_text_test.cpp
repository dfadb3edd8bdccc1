#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace engine {
namespace {

// The browser build reads decimals with the C library: on the desktop, where from_chars reads them too, the two
// must agree on every text, down to where they stop and how they fail.
template <class Number>
void ExpectSameAsFromChars(std::string_view text) {
  Number expected = 7, read = 7;
  const char* const last = text.data() + text.size();
  const auto want = std::from_chars(text.data(), last, expected);
  const auto got = ReadDecimalWithC(text.data(), last, read);
  EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
  EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << '"' << text << '"';
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(read)) << '"' << text << '"';
  } else {
    EXPECT_EQ(read, expected) << '"' << text << '"';
    EXPECT_EQ(std::signbit(read), std::signbit(expected)) << '"' << text << '"';
  }
}

TEST(ReadNumberTest, TheCLibraryReadsDecimalsAsFromCharsDoes) {
  for (std::string_view text :
       {"0",     "1.5", "-0.25", "-0",        ".5",   "5.",     "3e2",   "2.5E-3", "0.1",    "16777217",    "1e",
        "1.5cm", "1,5", "inf",   "-Infinity", "nan",  "nan(7)", "",      "-",      ".",      "e5",          " 1",
        "\t1",   "+1",  "-+1",   "- 1",       "0x10", "-0X1p3", "1e400", "-1e400", "1e-400", "3.4028236e38"}) {
    ExpectSameAsFromChars<float>(text);
    ExpectSameAsFromChars<double>(text);
  }
}

}  // namespace
}  // namespace engine
