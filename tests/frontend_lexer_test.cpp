/*
 * Checks the lexer that turns source lines and expressions into tokens, and the helpers that
 * search those tokens for words, operators, comments and directives. Tables pair a line with its
 * tokens written out as text by Shown, so a failure prints both forms side by side. The last test
 * covers LastLineTokens, which keeps the tokens of a line between calls and has to give the same
 * answer as a fresh LexLine.
 */
#include <gtest/gtest.h>

#include "compiler/frontend/lexer.h"

namespace kestrel {
namespace {

// Each token as "kind:text"; kinds N name, # number, S string, O operator, C comment,
// A assembler line, L label.
std::string Shown(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    // The letters are indexed by the token kind's number, so their order has to follow that of the
    // enum; a kind added there needs its letter here.
    static const char kKinds[] = "N#SOCAL";
    if (!out.empty()) out += " ";
    out += std::string(1, kKinds[static_cast<int>(t.kind)]) + ":" + t.text;
  }
  return out;
}

// One line of source and the text Shown should give for its tokens.
struct LexCase {
  const char* line;
  const char* tokens;
};

// A name with a colon is a label only when nothing follows the colon: "Main: X = 1" gives a name
// and an operator. A minus sign is a token apart from its number. A string without an end runs to
// the end of the line, but a semicolon cuts it and begins a comment. NOP begins an assembler line
// even before "= 1", whereas RETURN alone is a name.
const LexCase kCases[] = {
    {"X = 1", "N:X O:= #:1"},
    {"  x=200", "N:x O:= #:200"},
    {"X = 0x3C: Y = b'1010'", "N:X O:= #:0x3C O:: N:Y O:= #:b'1010'"},
    {"Y = &H1F + &B101 - 1.5", "N:Y O:= #:&H1F O:+ #:&B101 O:- #:1.5"},
    {"PORTB = B'00001111' 'pins", "N:PORTB O:= #:B'00001111' C:'pins"},
    {"X = 1 ; note", "N:X O:= #:1 C:; note"},
    {"; whole line", "C:; whole line"},
    {"REM remark here", "C:REM remark here"},
    {"rem", "C:rem"},
    {"X = 1: REM note", "N:X O:= #:1 O:: C:REM note"},
    {"REMAINDER = 1", "N:REMAINDER O:= #:1"},
    {"IF A <> 1 AND B <= 2 THEN C >= 3", "N:IF N:A O:<> #:1 N:AND N:B O:<= #:2 N:THEN N:C O:>= #:3"},
    {"IF A=<B OR A=>C", "N:IF N:A O:=< N:B N:OR N:A O:=> N:C"},
    {"X += 2: Y -= Z", "N:X O:+= #:2 O:: N:Y O:-= N:Z"},
    {"A$ = \"Mixed: Case\"", "N:A O:$ O:= S:\"Mixed: Case\""},
    {"A$ = \"no end", "N:A O:$ O:= S:\"no end"},
    {"A$ = \"cut;here\"", "N:A O:$ O:= S:\"cut C:;here\""},
    // A directive begins a statement; inside one "#" is the passes' XOR.
    {"#DEFINE LED PORTB.0", "N:#DEFINE N:LED N:PORTB O:. #:0"},
    {"X = 1: #DEFINE Y 2", "N:X O:= #:1 O:: N:#DEFINE N:Y #:2"},
    {"IF L < (1#B'0010') THEN", "N:IF N:L O:< O:( #:1 O:# #:B'0010' O:) N:THEN"},
    {"Main:", "L:Main"},
    {"Main: X = 1", "N:Main O:: N:X O:= #:1"},
    {"X = 1: Again:", "N:X O:= #:1 O:: L:Again"},
    {"movlw 42 ; the answer", "A:movlw 42 C:; the answer"},
    {"MOVLW B'0101' 'bits", "A:MOVLW B'0101' C:'bits"},
    {"X = 1: movwf Y", "N:X O:= #:1 O:: A:movwf Y"},
    {"nop", "A:nop"},
    {"NOP = 1", "A:NOP = 1"},
    {"RETURN", "N:RETURN"},
    {"MOVLWX 1", "N:MOVLWX #:1"},
    {"#define LED PORTB.0", "N:#define N:LED N:PORTB O:. #:0"},
    {"GOTOEND", "N:GOTOEND"},
    {"SET PORTB.1 ON", "N:SET N:PORTB O:. #:1 N:ON"},
    {"WAIT 10 ms", "N:WAIT #:10 N:ms"},
    {"X = A(2) * -3 / B_1", "N:X O:= N:A O:( #:2 O:) O:* O:- #:3 O:/ N:B_1"},
    {"X = Y << 2 >> Z MOD 3", "N:X O:= N:Y O:<< #:2 O:>> N:Z N:MOD #:3"},
};

// Expressions as the passes hold them: no statement starts in them, and "&" and "#"
// are the one-character AND and XOR.
const LexCase kExpressionCases[] = {
    {"NOP + 1", "N:NOP O:+ #:1"},
    {"MAIN:", "N:MAIN O::"},
    {"A&HB#BIT", "N:A O:& N:HB O:# N:BIT"},
    {"A~1&B{2|C}3#!D", "N:A O:~ #:1 O:& N:B O:{ #:2 O:| N:C O:} #:3 O:# O:! N:D"},
    {"b'0101'&0x3C", "#:b'0101' O:& #:0x3C"},
    {"INT(.5 * 2) + PORTB.0", "N:INT O:( #:.5 O:* #:2 O:) O:+ N:PORTB O:. #:0"},
};

TEST(Lexer, ExpressionsBecomeTokens) {
  // The same text can give other tokens here than in LexLine: NOP is a plain name and "MAIN:" a
  // name and an operator, since neither an instruction nor a label can begin inside an expression.
  for (const LexCase& c : kExpressionCases) EXPECT_EQ(Shown(LexExpression(c.line)), c.tokens) << c.line;
}

TEST(Lexer, LinesBecomeTokens) {
  for (const LexCase& c : kCases) EXPECT_EQ(Shown(LexLine(c.line)), c.tokens) << c.line;
}

TEST(Lexer, TokensKnowTheirPlaceAndOrigin) {
  const std::string line = "  X = 0x3C ' hex";
  const std::vector<Token> tokens = LexLine(line, LineOrigin{2, 17});
  ASSERT_EQ(tokens.size(), 4u);
  for (const Token& t : tokens) {
    EXPECT_EQ(t.origin, (LineOrigin{2, 17})) << t.text;
    // Offset and length have to cut the token's own text out of the line, so code that edits a
    // line can rely on them.
    EXPECT_EQ(line.substr(t.offset, t.length), t.text);
  }
  EXPECT_EQ(tokens[2].offset, 6u);
  // The quote stands at offset 11, after two spaces, "X = " and "0x3C ". A REM comment has no mark
  // character, so the answer for it is npos.
  EXPECT_EQ(CommentMarkAt(tokens), 11u);
  EXPECT_EQ(CommentMarkAt(LexLine("REM only")), std::string::npos);
}

TEST(Lexer, KeywordsAreWholeTokens) {
  const std::string sub = "SUB FLASH(N)";
  // The last argument asks for something after the words: SUB followed by a name passes, while END
  // SUB with nothing behind it fails below.
  EXPECT_TRUE(BeginsWithWords(LexLine(sub), sub, {"SUB"}, true));
  const std::string subName = "SUBTOTAL = 1";
  EXPECT_FALSE(BeginsWithWords(LexLine(subName), subName, {"SUB"}, false));
  const std::string endSub = "END SUB";
  EXPECT_TRUE(BeginsWithWords(LexLine(endSub), endSub, {"END", "SUB"}, false));
  EXPECT_FALSE(BeginsWithWords(LexLine(endSub), endSub, {"END", "SUB"}, true));
  EXPECT_TRUE(IsWords(LexLine(endSub), endSub, {"END", "SUB"}));
  const std::string endSubs = "END SUBS";
  EXPECT_FALSE(BeginsWithWords(LexLine(endSubs), endSubs, {"END", "SUB"}, false));
  const std::string strengthen = "IF STRENGTHEN > DIFF THEN X = 1";
  const std::vector<Token> tokens = LexLine(strengthen);
  // Positions count tokens from 0, not characters: IF, STRENGTHEN, >, DIFF, THEN puts THEN at 4.
  // The THEN inside STRENGTHEN does not count.
  EXPECT_EQ(FindName(tokens, "THEN"), 4);
  EXPECT_EQ(FindName(tokens, "IF"), 0);
  EXPECT_EQ(FindName(LexLine("X = STRENGTHEN"), "THEN"), -1);
  // The colon inside the string is part of the string token, so the one found is the fifth token,
  // after A, $, = and the literal.
  EXPECT_EQ(FindOperator(LexLine("A$ = \"a:b\": X = 1"), ":"), 4);
}

// The directive a line begins with is the name the lexer reads there, and the same
// name is the line's first token.
TEST(Lexer, DirectiveAtIsTheWholeNameTheLineBeginsWith) {
  struct DirectiveCase {
    const char* line;
    const char* directive;
  };
  // The "#" has to be the line's first character with a name directly behind it, so a leading
  // space, a space after "#" or a digit gives an empty answer. The letter case is kept as written.
  const DirectiveCase cases[] = {
      {"#IFDEF DEBUG", "#IFDEF"},   {"#IFDEFINED DEBUG", "#IFDEFINED"}, {"#ifdef x", "#ifdef"},
      {"#ENDIF", "#ENDIF"},         {"#ENDIF_X", "#ENDIF_X"},           {"#OSC(HS)", "#OSC"},
      {"# IFDEF", ""},              {"#1", ""},                         {" #IFDEF X", ""},
      {"IFDEF X", ""},              {"", ""},
  };
  for (const DirectiveCase& c : cases) {
    EXPECT_EQ(DirectiveAt(c.line), c.directive) << c.line;
    const std::vector<Token> tokens = LexLine(c.line);
    // Lines without a directive are passed over, because the empty line has no tokens and at(0)
    // would throw.
    if (*c.directive) {
      EXPECT_EQ(tokens.at(0).text, c.directive) << c.line;
    }
  }
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The kept tokens are those LexLine gives, offsets and lengths too, whether the line is
// the one asked for last, another, or a line changed in place since.
TEST(LastLineTokens, AnswersAsLexLineForEveryLine) {
  // Adds the places to the texts, since tokens kept from a line with other spacing could have
  // equal texts and wrong offsets.
  auto Placed = [](const std::vector<Token>& tokens) {
    std::string out = Shown(tokens);
    for (const Token& t : tokens) out += " " + std::to_string(t.offset) + "+" + std::to_string(t.length);
    return out;
  };
  LastLineTokens last;
  std::string line = "IF A = 1 THEN B = 2";
  // The same text comes twice in a row, to ask for the kept line again, and the first text returns
  // at the end after others have replaced it.
  const std::string others[] = {"IF A = 1 THEN B = 2", "movwf PORTB", "", "X = 1: REM note", "X = 1: REM note",
                                "MAIN:", "IF A = 1 THEN B = 2"};
  for (const std::string& other : others) EXPECT_EQ(Placed(last.Of(other)), Placed(LexLine(other))) << other;
  EXPECT_EQ(Placed(last.Of(line)), Placed(LexLine(line)));
  // The string object stays the same while its text changes, so tokens remembered by the object
  // alone, and not by its contents, would be out of date here.
  line.replace(line.find("1"), 1, "12");
  EXPECT_EQ(Placed(last.Of(line)), Placed(LexLine(line)));
  line = "ELSE";
  EXPECT_EQ(Placed(last.Of(line)), Placed(LexLine(line)));
}

}  // namespace
}  // namespace kestrel
