/*
 * Pins down the text that EvaluateConstant and PlainNumberText leave behind, character for
 * character. Both rewrite a string in place, so each table row is copied into a std::string first
 * and the copy is compared afterwards. Folded results carry a leading blank, whereas
 * PlainNumberText strips one.
 */
#include "compiler/expr/constant.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

struct Case {
  const char* input;
  // Whole expected text, blanks included: "14" would not match " 14".
  const char* result;
};

std::string Evaluated(const std::string& input) {
  std::string text = input;
  EvaluateConstant(text);
  return text;
}

TEST(EvaluateConstant, FoldsExpressionsInPrecedenceOrder) {
  // Equal operators fold left to right, powers too: 2^3^2 is 8^2 = 64. A sign binds tighter than a
  // power, so -2^2 is 4. Each step is rounded to seven digits before the next: 1/3 gives .3333333,
  // and times 3 that is .9999999. An overflowing 2^1000 counts as 0, which leaves 1 after +1.
  const Case cases[] = {
      // worked examples
      {"2+3*4", " 14"}, {"(1+2)*3", " 9"}, {"2^3^2", " 64"}, {"10 AND 6", " 2"},
      {"1/3", " .3333333"}, {"7/0", " 0"}, {"cos(0)", " 1"}, {"-5", " -5"},
      {"0-5", " 0-5"}, {"3=3", " 1"},
      // words and spaces
      {"5 XOR 3", " 6"}, {"5 OR 3", " 7"}, {"5 xor 3", " 6"}, {"12 and 10", " 8"},
      {"6 Or 1 Or 8", " 15"}, {"1 + 2", " 3"},
      // groups
      {"(2)(3)", " 6"}, {"((1+2)*(3+4))", " 21"}, {"2*(3+(4-1))", " 12"},
      // signs and left-to-right order
      {"pi*2", " 6.28318"}, {"2*-3", " -6"}, {"-2*3", " -6"}, {"-2^2", " 4"},
      {"10-2^2", " 6"}, {"2^-1", " .5"}, {"5-3-1", " 1"}, {"3-5", " -2"},
      {"--5", " +5"}, {"4+-1", " 3"}, {"8/2/2", " 2"}, {"3x4", " 12"},
      {"1/3*3", " .9999999"}, {"0^0", " 0"}, {"2^10", " 1024"},
      // bit operators and comparisons
      {"255&15", " 15"}, {"12&0", " 0"}, {"1|6", " 7"}, {"2.5&3", " 2"},
      {"3<4", " 1"}, {"4<3", " 0"}, {"5>2", " 1"}, {"1+1=2", " 1"},
      // big and small numbers come back in plain digits
      {"12345678+0", " 12345680"}, {"100000*100000", " 10000000000"},
      {"1/10000000", " .0000001"}, {"1/100000000", " 0.00000001"},
      // functions
      {"sqr(16)", " 4"}, {"abs(0-7)", " 7"}, {"sgn(-3)", " -1"}, {"int(2.7)", " 2"},
      {"INT(-2.5)", " -3"}, {"sqr(9)+sqr(16)", " 7"}, {"atn(0)", " 0"}, {"log(1)", " 0"},
      {"sin(0)*5", " 0"}, {"abs(sgn(-2)*3)", " 3"}, {"2^1000+1", " 1"},
      // operands without digits
      {"a*2", " a0"}, {"a+2", " a+2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluated(c.input), c.result) << c.input;
}

TEST(EvaluateConstant, PercentageForms) {
  // A trailing sign applies the percentage to the first operand: 15% of 200 is 30, so + gives 230
  // and - gives 170. With / the result is the share, 50/200 = 25%; 50+200% adds that share to 100,
  // and 50-200% takes it away.
  const Case cases[] = {
      {"200*15%", " 30"}, {"200*15%+", " 230"}, {"200*15%-", " 170"}, {"50/200%", " 25"},
      {"200x15%", " 30"}, {"50+200%", " 125"}, {"50-200%", " 75"}, {"5/0%", " 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluated(c.input), c.result) << c.input;
}

TEST(EvaluateConstant, ZeroMinusPairFoldsWithinLongerExpressions) {
  // "0-N" alone keeps its written form, but it never stops what follows from folding.
  const Case cases[] = {
      {"0-5+2", " -3"}, {"0-5-5", " -10"}, {"2*(0-5)", " -10"}, {"(0-5)", " -5"},
      {"3-3-5", " 0-5"}, {"0-5=0-5", " 1"}, {"0-0", " 0"}, {"0+5", " 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluated(c.input), c.result) << c.input;
}

TEST(EvaluateConstant, UnbalancedParenthesesLeaveTheTextUnevaluated) {
  // Equal counts are not enough: ")(" and "2*(3))+(1" close a group before it opens.
  const Case cases[] = {
      {"(1+2", " (1+2"}, {"1+2)", " 1+2)"}, {")(", " )("}, {"cos(0", " cos(0"},
      {"2*(3))+(1", " 2*(3))+(1"}, {"sqr(((", " sqr((("},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluated(c.input), c.result) << c.input;
}

TEST(EvaluateConstant, OddInputNeitherCrashesNorHangs) {
  const char* inputs[] = {"", " ", "+", "-", "---", "^", "*/", "1^", "^1", "%", "x%",
                          "1.2.3+4", "log(0)", "sqr(0-1)", "&&", "==", "1e", "..", "()",
                          "2^1000", "0-", "-0-5"};
  for (const char* input : inputs) {
    std::string text = Evaluated(input);
    ASSERT_FALSE(text.empty()) << input;
    // Only the leading blank is required here, even for empty input; the values stay open.
    EXPECT_EQ(text[0], ' ') << input;
  }
  EXPECT_EQ(Evaluated("log(0)+1"), " 1");  // a domain error counts as 0
}

TEST(PlainNumberText, WritesNumbersWithoutExponent) {
  // An E exponent keeps all its digits, while a D exponent is cut to seven decimals:
  // 1.23456789D-05 becomes .0000123. LED holds both letters but is no number, so it must survive.
  const Case cases[] = {
      {"1.5E-07", "0.00000015"}, {"-1.5E-07", "-0.00000015"}, {"1E+10", "10000000000"},
      {"1.5E+10", "15000000000"}, {" 1.234568E+07", "12345680"}, {"1.23456789D-05", ".0000123"},
      {"-1.23456789D-05", "-.0000123"}, {"1.5D-20", ".0"}, {" 42", "42"}, {" .5", ".5"},
      {"-3", "-3"}, {"1D+16", "10000000000000000"}, {"LED", "LED"}, {"1E+00", "1"},
  };
  for (const Case& c : cases) {
    std::string text = c.input;
    PlainNumberText(text);
    EXPECT_EQ(text, c.result) << c.input;
  }
}

}  // namespace
}  // namespace kestrel
