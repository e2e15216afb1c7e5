/*
 * Pins down the string and number helpers of the driver by calling them on small inputs and
 * comparing the results with fixed tables or with a reference. Positions follow BASIC: they count
 * from 1, and 0 stands for not found. Where a table would not cover enough, the same input also
 * goes through strtod, isalnum, a string stream or a search on capitals, and both answers must
 * agree. The tests share no state, so they can run in any order.
 */
#include "compiler/driver/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace kestrel {
namespace {

TEST(Replace, IgnoresCaseOfMatchAndKeepsRest) {
  std::string line = "gosub Blink";
  Replace(line, "GOSUB", " call");
  EXPECT_EQ(line, " call Blink");
}

// Without a match the new text goes to the end of the line: "MAIN" has no blank, so the TAB is
// appended. An empty replacement then leaves the line as it was.
TEST(Replace, AppendsWhenAbsent) {
  std::string line = "MAIN";
  Replace(line, " ", "\t");
  EXPECT_EQ(line, "MAIN\t");
  std::string other = "abc";
  Replace(other, "x", "");
  EXPECT_EQ(other, "abc");
}

TEST(Replace, OnlyFirstOccurrence) {
  std::string line = "A B C";
  Replace(line, " ", "\t");
  EXPECT_EQ(line, "A\tB C");
}

// The result counts the free sides of the first occurrence: 2 for a whole word, 1 when a word
// character touches one side, 0 when both sides are touched (the A in "XAX") or nothing is found.
// Later occurrences do not help, so "PORTBX = PORTB" gives 1. Case matters here, unlike in
// FindWord.
TEST(WholeWordMatch, JudgesFirstOccurrence) {
  struct Case { const char* text; const char* word; int expected; };
  const Case cases[] = {
      {"PORTB.1", "PORTB", 2}, {"PORTBX", "PORTB", 1}, {"XPORTB", "PORTB", 1},
      {"PORTBX = PORTB", "PORTB", 1}, {"A = B", "C", 0}, {"XAX", "A", 0},
      {"SET(PORTB)", "PORTB", 2}, {"portb", "PORTB", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeWordMatch(c.text, c.word), c.expected) << c.text;
}

// Digits and the underscore continue a word, a point or bracket ends it: "MY_IF" gives 0 but
// "A.IF" gives 3. From start 2, "GOTO GOTOEND" gives 0, because the first GOTO begins earlier and
// the second runs on into END.
TEST(FindWord, KeywordsAreWholeWordsOnly) {
  struct Case { const char* text; const char* word; int start; int expected; };
  const Case cases[] = {
      {"DIFF = STRENGTHEN + 1", "IF", 1, 0},   {"DIFF = STRENGTHEN + 1", "THEN", 1, 0},
      {"IF IFFY THEN X = 1", "IF", 1, 1},      {"IF IFFY THEN X = 1", "THEN", 1, 9},
      {"IF THENCE THEN", "THEN", 1, 11},       {"if a then b", "THEN", 1, 6},
      {"GOTO GOTOEND", "GOTO", 2, 0},          {"GOTOEND:", "GOTO", 1, 0},
      {"X=1:IF(A)THEN", "IF", 1, 5},           {"MY_IF = 1", "IF", 1, 0},
      {"IF2 = 1", "IF", 1, 0},                 {"A.IF", "IF", 1, 3},
      {"END IF", "END IF", 1, 1},              {"END IFFY", "END IF", 1, 0},
      {"", "IF", 1, 0},                        {"IF", "", 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindWord(c.text, c.word, c.start), c.expected) << c.text << " / " << c.word;
  EXPECT_TRUE(StartsWithWord("GOTO X", "GOTO"));
  EXPECT_TRUE(StartsWithWord("goto", "GOTO"));
  EXPECT_FALSE(StartsWithWord("GOTO2", "GOTO"));
  EXPECT_FALSE(StartsWithWord(" GOTO X", "GOTO"));
}

// Seven significant digits are kept, so 12345678 turns into 1.234568E+07 while 1234567 stays
// whole. A blank takes the place of a plus sign, and no zero stands before the point.
TEST(NumberText, SinglePrecisionLikeBasic) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {4, " 4"}, {0.5, " .5"}, {-3, "-3"}, {2.31, " 2.31"}, {1.5e-7, " 1.5E-07"},
      {1e10, " 1E+10"}, {1234567, " 1234567"}, {12345678, " 1.234568E+07"},
      {0.001, " .001"}, {-0.25, "-.25"}, {0, " 0"}, {65535, " 65535"}, {1.0 / 3, " .3333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(StrSingle(c.value), c.text) << c.value;
  // SingleText leaves out the sign blank that StrSingle puts in front.
  EXPECT_EQ(SingleText(0.55), ".55");
  EXPECT_EQ(StrDouble(1.5e-20), " 1.5D-20");
  EXPECT_EQ(StrDouble(0.1), " .1");
  EXPECT_EQ(StrInt(12), " 12");
  EXPECT_EQ(StrInt(-2), "-2");
}

// Reading stops at the first character that cannot continue the number, and text without a number
// gives 0. An exponent letter without digits is dropped, so "2E" is 2; &H1F is 1 * 16 + 15 = 31.
TEST(NumberText, ValReadsLikeBasic) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"  12", 12}, {"12AB", 12}, {"", 0}, {"-3.5", -3.5}, {".5", 0.5}, {"1E3", 1000},
      {"2E", 2}, {"&H1F", 31}, {"abc", 0}, {" 7 ", 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  EXPECT_EQ(ValInt("2.5"), 2);
  EXPECT_EQ(ValInt("3.5"), 4);
}

// Whole numbers are read without the C library; the value must be the one strtod reads
// from the same digits, also where the shortcut stops (16 digits and more, a point, an
// exponent) and for a negative zero.
TEST(NumberText, ValReadsWholeNumbersAsStrtod) {
  const char* const texts[] = {
      "0", "-0", "+0", "7", "-7", "+42", "65535", "-32768", "2147483647", "2147483648", "-2147483649",
      "999999999999999", "1000000000000000", "9007199254740993", "12345678901234567890", "007",
      "000000000000000000001", "-000", "12AB", "3E2", "3E", "3E+", "12.", "12.0", "4294967295",
  };
  for (const char* text : texts) {
    const double expected = std::strtod(text, nullptr);
    EXPECT_EQ(Val(text), expected) << text;
    // Negative zero compares equal to zero, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(Val(text)), std::signbit(expected)) << text;
  }
  // Values outside the range of int stop at its limits instead of wrapping round.
  EXPECT_EQ(ValInt("123456789012"), std::numeric_limits<int>::max());
  EXPECT_EQ(ValInt("-123456789012"), std::numeric_limits<int>::min());
}

// The search without case is the search in capitals, for every start (before the text,
// inside it, at its end and past it), an empty word, and words longer than the text.
TEST(TextHelpers, InStrNoCaseFindsWhatTheCapitalsShow) {
  const char* const texts[] = {"", "a", "movwf PortB", "MOVWF portb,f", "abcABCabc", "x_y x_Y", "\t ;Ab"};
  const char* const finds[] = {"", "a", "B", "abc", "PORTB", "portb,F", "x_y", " ;", "movwf portb, f"};
  for (const char* text : texts)
    for (const char* find : finds)
      for (int start = -1; start <= static_cast<int>(std::string(text).size()) + 2; start++)
        EXPECT_EQ(InStrNoCase(text, find, start), InStr(UCase(text), UCase(find), start))
            << '"' << text << "\" \"" << find << "\" " << start;
  std::string line = "a Bc bc";
  Replace(line, "BC", "x");
  EXPECT_EQ(line, "a x bc");
}

// Every character, the ones above 127 among them, as the C library tells them in the C
// locale; and the capitals as UpperChar gives them.
TEST(TextHelpers, WordCharactersAndCapitalsAsTheCLibraryTellsThem) {
  std::string all;
  for (int c = 1; c < 256; c++) all += static_cast<char>(c);
  std::string upper;
  for (char c : all) {
    // The cast is needed because isalnum is undefined for negative values, which characters above
    // 127 have where char is signed.
    EXPECT_EQ(ContinuesWord(c), std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_') << int(c);
    upper += UpperChar(c);
  }
  EXPECT_EQ(UCase(all), upper);
}

// The words are those a stream reads one by one, for blanks, TABs, line ends and the
// other white space, and the first few of them when a count is given.
TEST(TextHelpers, WhiteSpaceWordsAsAStreamReadsThem) {
  const char* const texts[] = {"", "   ", "movwf PORTB", "\tmovlw\tLOW TABLE ", "PORTB EQU H'0006'\r",
                               "a\vb\fc\nd", " ON INTERRUPT Timer0Overflow CALL Tick", "x,y ;z", "\xe9t\xe9 2"};
  for (const char* text : texts) {
    std::istringstream in(text);
    std::vector<std::string> streamed;
    for (std::string word; in >> word;) streamed.push_back(word);
    EXPECT_EQ(WhiteSpaceWords(text), streamed) << text;
    for (size_t most = 0; most <= 3; most++) {
      // The min keeps the end of the range inside the vector when the text has fewer words than
      // asked for. A count of 0 means no words, not no limit.
      const std::vector<std::string> first(streamed.begin(), streamed.begin() + std::min(most, streamed.size()));
      EXPECT_EQ(WhiteSpaceWords(text, most), first) << text << " " << most;
    }
  }
}

// Lengths and starts beyond the text are cut to what is there. InStr counts from the beginning of
// the text, not from its start argument, hence 6 for the second "c".
TEST(TextHelpers, SlicesNeverReadOutside) {
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Right("abc", 10), "abc");
  EXPECT_EQ(Mid("abc", 5), "");
  EXPECT_EQ(Mid("abc", 2, 10), "bc");
  EXPECT_EQ(Mid("abc", 0, 2), "ab");
  EXPECT_EQ(InStr("abcabc", "c", 4), 6);
  EXPECT_EQ(InStr("abc", "c", 9), 0);
  EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
  EXPECT_EQ(Trim("  a b  "), "a b");
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// One free occurrence is enough: in "COUNTER>COUNT" the first runs on into ER, the second ends the
// text. In "COUNT_H" the underscore continues the word, so nothing stands alone there.
TEST(StandsAloneInExpression, LooksAtEveryOccurrence) {
  EXPECT_TRUE(StandsAloneInExpression("COUNTER>COUNT", "COUNT"));
  EXPECT_FALSE(StandsAloneInExpression("COUNTER>COUNT_H", "COUNT"));
  EXPECT_TRUE(StandsAloneInExpression("A&W", "W"));
  EXPECT_TRUE(StandsAloneInExpression("W~5", "W"));
  EXPECT_TRUE(StandsAloneInExpression("W", "W"));
  EXPECT_FALSE(StandsAloneInExpression("XW", "W"));
  EXPECT_FALSE(StandsAloneInExpression("abc", ""));
}

}  // namespace
}  // namespace kestrel
