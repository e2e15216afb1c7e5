// The conversion rules of the NQC song importer, one table per rule.
#include <gtest/gtest.h>

#include "tuneconv/tuneconv.h"

namespace tuneconv {
namespace {

// Converts one line that is expected to succeed. It uses EXPECT_TRUE because the ASSERT macros
// cannot be used in a function that returns a value; after a failure the caller still gets
// whatever was put in out.
std::vector<std::string> Lines(const std::string& line) {
  std::vector<std::string> out;
  std::string error;
  EXPECT_TRUE(ConvertLine(line, out, error)) << line << ": " << error;
  return out;
}

// Leading blanks and TABs are skipped, but a blank after the sign ends the number, so "- 5" is 0.
// A second point or an exponent letter ends it as well: "1.2.3" is 1.2 and "1e5" is 1.
TEST(TuneConvNumbers, ReadNumberTakesLeadingNumberOnly) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"440,50)", 440},   {"  50)", 50},     {"-12)", -12},   {"+7", 7},
      {"2.25)", 2.25},    {".5", 0.5},       {"1.2.3", 1.2},  {"1e5", 1},
      {"x440", 0},        {"", 0},           {"-", 0},        {".", 0},
      {"\t30)", 30},      {"- 5", 0},        {"007", 7},      {"PlayTone(440", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << c.text;
}

// The range is judged after rounding: -32768.5 is a tie that goes to the even -32768 and fits,
// while 32767.5 goes to 32768 and does not.
TEST(TuneConvNumbers, RoundsHalvesToEvenWithin16Bits) {
  struct Case { double value; int rounded; };
  const Case cases[] = {
      {0.5, 0},    {1.5, 2},    {2.5, 2},     {-0.5, 0},      {-1.5, -2},  {-2.5, -2},
      {0.67, 1},   {33.33, 33}, {32767.4, 32767}, {-32768.5, -32768}, {-0.4, 0}, {440.5, 440},
  };
  for (const Case& c : cases) {
    // A start value that no case expects shows that the result was really written, also where it
    // is 0.
    int result = 12345;
    EXPECT_TRUE(RoundToInt16(c.value, result)) << c.value;
    EXPECT_EQ(result, c.rounded) << c.value;
  }
  int result = 0;
  EXPECT_FALSE(RoundToInt16(32767.5, result));  // rounds to 32768
  EXPECT_FALSE(RoundToInt16(-32768.6, result));
  EXPECT_FALSE(RoundToInt16(1e30, result));
}

// ToneValue divides by ten and takes a half upwards, 445 to 45 and 5 to 1, where RoundToInt16
// would take 44.5 to the even 44. NumberText puts a blank where a minus would stand.
TEST(TuneConvNumbers, NumberTextAndToneValue) {
  EXPECT_EQ(NumberText(33), " 33");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-5), "-5");
  struct Case { int frequency; long tone; };
  const Case cases[] = {{440, 44}, {444, 44}, {445, 45}, {0, 0}, {4, 0}, {5, 1},
                        {32767, 3277}, {-440, -44}, {-32768, -3277}};
  for (const Case& c : cases) EXPECT_EQ(ToneValue(c.frequency), c.tone) << c.frequency;
}

TEST(TuneConvLines, StatementsGiveToneAndWaitLines) {
  struct Case { const char* input; std::vector<std::string> output; };
  const Case cases[] = {
      {"PlayTone(440,50);", {"Tone 44, 33"}},
      {"  PlayTone(445,15);", {"Tone 45, 10"}},
      {"PlayTone(444,1);", {"Tone 44, 1"}},
      {"PlayTone(440, 50);", {"Tone 44, 33"}},
      {"\tPlayTone(262,\t75);  // C", {"Tone 26, 50"}},
      {"PlayTone(440.5,50);", {"Tone 44, 33"}},   // frequency 440 (tie to even)
      {"PlayTone(441.5,50);", {"Tone 44, 33"}},   // 442 -> 44
      {"PlayTone(440,0.75);", {"Tone 44, 0"}},    // 0.5 -> 0
      {"PlayTone(440,2.25);", {"Tone 44, 2"}},    // 1.5 -> 2
      {"PlayTone(440,3.75);", {"Tone 44, 2"}},    // 2.5 -> 2
      {"PlayTone(-440,-30);", {"Tone 44,-20"}},   // the tone value loses its minus
      {"Wait(30);", {"Wait 20 10ms"}},
      {"Wait(3);", {"Wait 2 10ms"}},
      {"Wait(0);", {"Wait 0 10ms"}},
      {"Wait(-3);", {"Wait-2 10ms"}},
      {"  Wait( 45 );", {"Wait 30 10ms"}},
      {"Wait(30)", {"Wait 20 10ms"}},             // no terminator: still converted
      {"PlayTone(440,50) Wait(30)", {"Tone 44, 33", "Wait 293 10ms"}},  // both, Tone first
      {"PlayTone 440, 50", {"Tone 0, 33"}},      // no "(": frequency from the whole line
      {"PlayTone(440)", {"Tone 44, 0"}},          // no ",": duration from the whole line
      {"PlayTone(abc,xyz);", {"Tone 0, 0"}},      // unreadable numbers read as 0
      {"PlayTone(440,50); // Wait(30)", {"Tone 44, 33"}},
      {"Wait(30); // PlayTone(440,50)", {"Wait 20 10ms"}},
      {"; PlayTone(440,50)", {}},
      {"playtone(440,50);", {}},
      {"WAIT(30);", {}},
      {"wait(30);", {}},
      {"task main()", {}},
      {"{", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.input), c.output) << c.input;
}

// Durations are checked after scaling: 49152 * 2/3 is 32768, one too many, while 49150 gives
// 32766.67 and rounds to 32767. A frequency is checked before it is divided by ten, so 32768 fails
// although its tone value would fit.
TEST(TuneConvLines, NumbersBeyond16BitsStopTheConversion) {
  const char* inputs[] = {"PlayTone(32768,50);", "PlayTone(440,49152);", "Wait(49152);", "Wait(-49153);",
                          "PlayTone(-40000,10);", "Wait(99999999999999999999);"};
  for (const char* input : inputs) {
    std::vector<std::string> out;
    std::string error;
    EXPECT_FALSE(ConvertLine(input, out, error)) << input;
    EXPECT_NE(error.find("Overflow"), std::string::npos) << error;
  }
  // The largest values that still fit.
  EXPECT_EQ(Lines("PlayTone(32767,49150);"), std::vector<std::string>{"Tone 3277, 32767"});
  EXPECT_EQ(Lines("Wait(-49152);"), std::vector<std::string>{"Wait-32768 10ms"});
}

TEST(TuneConvLines, WholeFileStopsAtFirstOverflowAndNamesTheLine) {
  // Lines without a PlayTone or Wait add no output and are no error.
  Conversion good = ConvertLines({"task main()", "{", "  PlayTone(262,50);", "  Wait(30);", "}"});
  EXPECT_TRUE(good.ok);
  EXPECT_EQ(good.lines, (std::vector<std::string>{"Tone 26, 33", "Wait 20 10ms"}));

  // 60000 * 2/3 is 40000, beyond 16 bits. The message counts lines from 1 and quotes the
  // statement.
  Conversion bad = ConvertLines({"PlayTone(262,50);", "Wait(60000);", "PlayTone(262,50);"});
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find("line 2"), std::string::npos) << bad.error;
  EXPECT_NE(bad.error.find("Wait(60000);"), std::string::npos) << bad.error;
}

// The separator is added without a look at the end of the folder, so a root that already ends in
// one shows two.
TEST(TuneConvMessages, OutputMessageShowsSeparatorDoubledAtDriveRoot) {
  EXPECT_EQ(OutputMessage("C:\\MUSIC", '\\'), "Output in C:\\MUSIC\\song.txt");
  EXPECT_EQ(OutputMessage("C:\\", '\\'), "Output in C:\\\\song.txt");
  EXPECT_EQ(OutputMessage("/home/pat", '/'), "Output in /home/pat/song.txt");
  EXPECT_EQ(OutputMessage("/", '/'), "Output in //song.txt");
}

// The arguments after the program name are joined with one blank, so an unquoted file name with a
// blank in it comes out whole. An argument of blanks gives the same empty text as no argument.
TEST(TuneConvMessages, CommandTextIsJoinedTrimmedAndUpperCased) {
  char program[] = "tuneconv";
  char first[] = "  my";
  char second[] = "tune.nqc";
  char* argv[] = {program, first, second};
  EXPECT_EQ(CommandText(3, argv), "MY TUNE.NQC");
  EXPECT_EQ(CommandText(1, argv), "");
  char blank[] = "   ";
  char* blanks[] = {program, blank};
  EXPECT_EQ(CommandText(2, blanks), "");
}

}  // namespace
}  // namespace tuneconv
