// The expression tree: parsing (precedence, types, the passes' operator forms, bad
// input) and folding (exact arithmetic, wrap-around in each width, refusals).
#include "compiler/expr/tree.h"

#include <gtest/gtest.h>

#include "compiler/driver/text.h"

namespace kestrel {
namespace {

// Checks the expression parser and the constant folder by turning their results into short text
// and comparing it with tables. Facts tells the parser the type of each name and which name is an
// array. Parsed sends text through ParseExpression and prints the tree with Shown and TypeLetter,
// while Folded passes the tree on to Evaluate with an Arithmetic that selects exact numbers or a
// width. Both give failures back as text too, so one table can mix good and bad input.
const char* TypeLetter(ValueType t) {
  switch (t) {
    case ValueType::Bit: return "t";
    case ValueType::Byte: return "b";
    case ValueType::Word: return "w";
    case ValueType::Integer: return "i";
    default: return "l";
  }
}

// The tree as (operator operands...), each leaf with its type letter after a colon.
std::string Shown(const Node& n) {
  // Numbers and names keep their source spelling, so 0x3C is shown as 0x3C:b. A bit operand is a
  // leaf as well, with its name and bit number in the node, and it prints without a type letter.
  switch (n.op) {
    case Op::Number:
    case Op::Name: return n.text + ":" + TypeLetter(n.type);
    case Op::BitOf: return n.text + "." + IntText(n.bit);
    default: break;
  }
  // Array elements and calls print their own name in the operator's place, so A(X + 1) becomes (A
  // (+ X:b 1:b)). A sign and a subtraction both print as -, and the number of operands tells them
  // apart.
  std::string out = "(" + (n.op == Op::Element || n.op == Op::Call ? n.text : OperatorText(n.op));
  for (const Node& child : n.children) out += " " + Shown(child);
  return out + ")";
}

// Words and W2 are words, I is signed, L is 32 bits, A is an array.
NameFacts Facts() {
  NameFacts facts;
  // Names not listed here count as bytes, so the tables can use X, Y or PORTB without declaring
  // them. Upper-casing first makes the lookup ignore letter case.
  facts.typeOf = [](const std::string& name) {
    const std::string upper = UCase(name);
    if (upper == "WV" || upper == "W2" || upper == "WFUNC") return ValueType::Word;
    if (upper == "I") return ValueType::Integer;
    if (upper == "L") return ValueType::Long;
    return ValueType::Byte;
  };
  // This decides how a name followed by a bracket is read: A( is an element and takes one index,
  // while F( and WFUNC( are calls and may take several arguments.
  facts.isArray = [](const std::string& name) { return UCase(name) == "A"; };
  return facts;
}

std::string Parsed(const std::string& text) {
  // A missing tree means the parse failed, and r.error then holds the reason.
  ParseResult r = ParseExpression(text, Facts());
  return r.tree ? Shown(*r.tree) : "error: " + r.error;
}

// One table row. The expected text is what Parsed or Folded returns, depending on the test.
struct Case {
  const char* input;
  const char* expected;
};

// The rows fix the binding order: a sign binds tighter than ^, products and shifts tighter than +
// and -, then come comparisons and last AND, OR and XOR. Those three share one level and run left
// to right, so 3 OR 4 AND 6 is (3 OR 4) AND 6 = 6, where AND first would give 7. NOT takes the
// whole comparison after it.
TEST(ExpressionTree, PrecedenceAndGrouping) {
  // In the one-character forms ~ is <>, { is <=, } is >=, & is AND, | is OR, # is XOR, ! is NOT, @
  // is MOD, [ is << and ] is >>. They must give the same trees as the long spellings.
  const Case cases[] = {
      {"1 + 2 * 3", "(+ 1:b (* 2:b 3:b))"},
      {"(1 + 2) * 3", "(* (+ 1:b 2:b) 3:b)"},
      {"8 - 3 - 2", "(- (- 8:b 3:b) 2:b)"},
      {"X MOD 3 + Y << 1", "(+ (MOD X:b 3:b) (<< Y:b 1:b))"},
      {"2 ^ 3 ^ 2 * 4", "(* (^ (^ 2:b 3:b) 2:b) 4:b)"},
      {"-2 ^ 2", "(^ (- 2:b) 2:b)"},
      {"X >> 2 * 3", "(* (>> X:b 2:b) 3:b)"},
      {"A1 + 1 = B", "(= (+ A1:b 1:b) B:b)"},
      {"X = 1 AND Y <> 2", "(AND (= X:b 1:b) (<> Y:b 2:b))"},
      {"X <= 1 OR Y >= 2 XOR Z < 3", "(XOR (OR (<= X:b 1:b) (>= Y:b 2:b)) (< Z:b 3:b))"},
      {"3 OR 4 AND 6", "(AND (OR 3:b 4:b) 6:b)"},
      {"NOT X = Y", "(NOT (= X:b Y:b))"},
      {"X AND NOT Y = Z", "(AND X:b (NOT (= Y:b Z:b)))"},
      {"NOT 5 AND 3", "(AND (NOT 5:b) 3:b)"},
      {"X = NOT Y", "(= X:b (NOT Y:b))"},
      {"A = B = C", "(= (= A:b B:b) C:b)"},
      {"((X))", "X:b"},
      // the passes' one-character forms
      {"X~1&Y{2|Z}3#!Q", "(XOR (OR (AND (<> X:b 1:b) (<= Y:b 2:b)) (>= Z:b 3:b)) (NOT Q:b))"},
      {"X=<1", "(<= X:b 1:b)"},
      {"X@3+Y[1-Z]2", "(- (+ (MOD X:b 3:b) (<< Y:b 1:b)) (>> Z:b 2:b))"},
      {"X=>1", "(>= X:b 1:b)"},
      // words are operators only as whole words, in any letter case
      {"ANDY and ORDER", "(AND ANDY:b ORDER:b)"},
      {"x mod 2", "(MOD x:b 2:b)"},
      // signs: a run is one sign, a plus alone is dropped
      {"12 / - -1", "(/ 12:b 1:b)"},
      {"1 - -6 / X", "(- 1:b (/ (- 6:b) X:b))"},
      {"+X", "X:b"},
      {"-2 * 3", "(* (- 2:b) 3:b)"},
  };
  // The input is added to the message because the rows share this one line, and the line number
  // alone would not tell which row failed.
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.input), c.expected) << c.input;
}

TEST(ExpressionTree, OperandsAndTypes) {
  // A literal gets the smallest unsigned type that holds it: 300 is past 255 and becomes a word,
  // 70000 is past 65535 and becomes a long. A fraction such as 2.5 is still typed as a byte.
  const Case cases[] = {
      {"WV + 1", "(+ WV:w 1:b)"},
      {"I * L", "(* I:i L:l)"},
      {"300", "300:w"},
      {"70000", "70000:l"},
      {"0x3C + b'0101' + 2.5", "(+ (+ 0x3C:b b'0101':b) 2.5:b)"},
      {"PORTB.0 + WV.9", "(+ PORTB.0 WV.9)"},
      {"A(X + 1)", "(A (+ X:b 1:b))"},
      {"WFUNC(1, X)", "(WFUNC 1:b X:b)"},
      {"F()", "error: an operand is missing before )"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.input), c.expected) << c.input;

  // The node type is what the expression yields, and the calculation type is the width needed to
  // work it out. X < WV yields a byte truth value but has to be compared as words.
  struct TypeCase {
    const char* input;
    ValueType node, calculation;
  };
  // A signed integer with a byte stays an integer, but with a word the result is a word. The index
  // in A(WV) does not widen the sum around it, because the element itself is a byte.
  const TypeCase types[] = {
      {"X + 1", ValueType::Byte, ValueType::Byte},      {"X + 300", ValueType::Word, ValueType::Word},
      {"X + WV", ValueType::Word, ValueType::Word},     {"I + X", ValueType::Integer, ValueType::Integer},
      {"I + WV", ValueType::Word, ValueType::Word},     {"L - WV", ValueType::Long, ValueType::Long},
      {"WV.3", ValueType::Bit, ValueType::Word},        {"PORTB.3", ValueType::Bit, ValueType::Byte},
      {"X < WV", ValueType::Byte, ValueType::Word},     {"A(WV) + 1", ValueType::Byte, ValueType::Byte},
      {"WFUNC(1) + X", ValueType::Word, ValueType::Word},
  };
  for (const TypeCase& t : types) {
    // The ASSERT below must come before the tree is dereferenced, since a failed parse leaves no
    // tree.
    ParseResult r = ParseExpression(t.input, Facts());
    ASSERT_TRUE(r.tree) << t.input << ": " << r.error;
    EXPECT_EQ(r.tree->type, t.node) << t.input;
    EXPECT_EQ(CalculationType(*r.tree), t.calculation) << t.input;
  }
}

TEST(ExpressionTree, BadInputGetsAClearReason) {
  // The highest bit depends on the type of the name: L.31 is accepted and L.32 is refused. The
  // last row is valid input and shows that text after a semicolon is ignored.
  const Case cases[] = {
      {"", "error: the expression is empty"},
      {"1 +", "error: nothing after +"},
      {"(1 + 2", "error: a bracket is not closed"},
      {"1 + 2)", "error: no operator before )"},
      {"X Y", "error: no operator before Y"},
      {"X MOD", "error: nothing after MOD"},
      {"* 3", "error: an operand is missing before *"},
      {"X = = 1", "error: an operand is missing before ="},
      {"A(1, 2)", "error: an element of A takes one index"},
      {"F(1", "error: no closing bracket after the arguments of F"},
      {"PORTB.16", "error: no bit 16 in PORTB"},
      {"L.31 + L.32", "error: no bit 32 in L"},
      {"99999999999999999999", "error: the number 99999999999999999999 is too large"},
      {"X ; comment", "X:b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.input), c.expected) << c.input;
  // Very deep nesting has to end in an error message, since a parser that recursed once per
  // bracket could run out of stack. The 256 levels below must still parse, so the limit may not be
  // lowered under that.
  const std::string deep = std::string(50000, '(') + "1" + std::string(50000, ')');
  EXPECT_EQ(Parsed(deep), "error: brackets nested too deeply");
  const std::string usual = std::string(256, '(') + "1" + std::string(256, ')');
  EXPECT_EQ(Parsed(usual), "1:b");
  std::string manyNots;
  // A run of NOT nests without brackets, so it needs a depth limit of its own.
  for (int i = 0; i < 300; i++) manyNots += "NOT ";
  EXPECT_EQ(Parsed(manyNots + "1"), "error: NOT nested too deeply");
}

// The folded value as decimal text, or "refused: why", or "not constant".
std::string Folded(const std::string& text, const Arithmetic& arithmetic) {
  ParseResult r = ParseExpression(text, Facts());
  if (!r.tree) return "error: " + r.error;
  FoldResult f = Evaluate(*r.tree, arithmetic);
  // The refusal is looked at before the value, so a division by zero is not reported as merely
  // "not constant".
  if (!f.refusal.empty()) return "refused: " + f.refusal;
  if (!f.value) return "not constant";
  const std::string decimal = DecimalText(*f.value);
  // DecimalText gives an empty string when a number has no finite decimal form, and the fraction
  // is printed then, as 1/3.
  return decimal.empty() ? IntText(f.value->num) + "/" + IntText(f.value->den) : decimal;
}

// The first field selects exact arithmetic. The Byte beside it sets no limit in that mode:
// 12345678 + 0 stays 12345678 in the exact table.
const Arithmetic kExact{true, ValueType::Byte};
const Arithmetic kByte{false, ValueType::Byte};
const Arithmetic kWord{false, ValueType::Word};
const Arithmetic kInteger{false, ValueType::Integer};
const Arithmetic kLong{false, ValueType::Long};

// Wrapping happens at each step and not just at the end. For 20 * 20 / 3 in a byte, 400 wraps to
// 144 and 144 / 3 is 48, while a word holds 400 and gives 133.
TEST(ExpressionFolding, WrapsRoundInTheWidthOfTheCalculation) {
  struct WidthCase {
    const char* input;
    const char *byte, *word, *integer, *longer;
  };
  // Signedness matters as well as width: 0x8000 >> 3 is 4096 as a word but -4096 as an integer,
  // and -7 / 2 is -3 because integer division cuts toward zero. In a byte, -7 counts as 249 and
  // gives 124. A literal may exceed the width when it is divided: 1000 / 4 is 250 even for a byte.
  const WidthCase cases[] = {
      {"3 - 5", "254", "65534", "-2", "4294967294"},
      {"4097 * 4097", "1", "8193", "8193", "16785409"},
      {"20 * 20 / 3", "48", "133", "133", "133"},
      {"250 + 10", "4", "260", "260", "260"},
      {"-1", "255", "65535", "-1", "4294967295"},
      {"1 - -6 / 2", "132", "32772", "4", "2147483652"},
      {"5 > 3", "255", "65535", "-1", "4294967295"},
      {"5 < 3", "0", "0", "0", "0"},
      {"NOT 5 AND 3", "2", "2", "2", "2"},
      {"NOT 0", "255", "65535", "-1", "4294967295"},
      {"100 MOD 7", "2", "2", "2", "2"},
      {"1 << 9", "0", "512", "512", "512"},
      {"0x8000 >> 3", "0", "4096", "-4096", "4096"},
      {"1000 / 4", "250", "250", "250", "250"},
      {"300 MOD 7", "2", "6", "6", "6"},
      {"7.5 MOD 2", "1", "1", "1", "1"},
      {"3 << 2.5", "12", "12", "12", "12"},
      {"1 << -1", "0", "0", "0", "0"},
      {"1 << 256", "0", "0", "0", "0"},
      {"1000 / 4 + 10", "4", "260", "260", "260"},
      {"1.5 - 2", "255.5", "65535.5", "-0.5", "4294967295.5"},
      {"1 << 40", "0", "0", "0", "0"},
      {"-7 / 2", "124", "32764", "-3", "2147483644"},
      {"-7 MOD 2", "1", "1", "-1", "1"},
      {"6 XOR 3 OR 8", "13", "13", "13", "13"},
      {"5 / 2.5", "2", "2", "2", "2"},
      {"0 - 1 = 255", "255", "0", "0", "0"},
      {"65536 * 65536", "0", "0", "0", "0"},
      {"2 ^ 9", "0", "512", "512", "512"},
      {"3 ^ 11", "251", "46075", "-19461", "177147"},
  };
  for (const WidthCase& c : cases) {
    EXPECT_EQ(Folded(c.input, kByte), c.byte) << c.input;
    EXPECT_EQ(Folded(c.input, kWord), c.word) << c.input;
    EXPECT_EQ(Folded(c.input, kInteger), c.integer) << c.input;
    EXPECT_EQ(Folded(c.input, kLong), c.longer) << c.input;
  }
}

TEST(ExpressionFolding, ExactArithmeticForCompileTimeValues) {
  // Exact mode differs from the widths in several ways: true is 1 instead of all ones, fractions
  // survive so that 1 / 3 * 3 is 1 again, and negative results stay negative. INT rounds down,
  // which takes -2.5 to -3.
  const Case cases[] = {
      {"2 + 3 * 4", "14"}, {"(1 + 2) * 3", "9"}, {"3 - 5", "-2"}, {"1 / 3 * 3", "1"},
      {"1 / 4", "0.25"}, {"1 / 3", "1/3"}, {"5 / 2.5", "2"}, {"12345678 + 0", "12345678"},
      {"100000 * 100000", "10000000000"}, {"int(4 * 12500 + 0.5)", "50000"},
      {"INT(-2.5)", "-3"}, {"abs(0 - 7)", "7"}, {"sgn(-3)", "-1"}, {"3 = 3", "1"},
      {"3 < 2", "0"}, {"NOT 0", "-1"}, {"6 AND 3", "2"}, {"7 MOD 3", "1"}, {"1 << 40", "1099511627776"},
      {"-8 >> 1", "-4"}, {"2 ^ 3 ^ 2", "64"}, {"-2 ^ 2", "4"}, {"2 ^ -2", "0.25"},
      {"1 ^ 1000000", "1"}, {"(-1) ^ 1001", "-1"}, {"int(3.579545 * 2500 + 0.5)", "8949"}, {"INT(.5 * 2500 + 0.5)", "1250"}, {"0x10 + b'11'", "19"},
      {"cos(0)", "not constant"}, {"X + 1", "not constant"}, {"PORTB.0", "not constant"},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.input, kExact), c.expected) << c.input;
}

TEST(ExpressionFolding, RefusesWhatCannotBeRepresented) {
  // X + 1 / 0 is refused although X is unknown, because the constant part is already wrong. A
  // shift by -1 is refused here, while the fixed widths give 0 for it.
  const Case cases[] = {
      {"1 / 0", "refused: division by zero"},
      {"5 MOD (3 - 3)", "refused: division by zero"},
      {"X + 1 / 0", "refused: division by zero"},
      {"2.5 AND 3", "refused: AND of a number with a fraction"},
      {"NOT 0.5", "refused: NOT of a number with a fraction"},
      {"1 << -1", "refused: a shift by a negative count"},
      {"1 << 70", "refused: the result does not fit in 64 bits"},
      {"4294967296 * 4294967296", "refused: the result does not fit in 64 bits"},
      {"5000000000 * 5000000000", "refused: the result does not fit in 64 bits"},
      {"2 ^ 1000", "refused: the result does not fit in 64 bits"},
      {"0 ^ 0", "refused: 0 ^ 0 has no value"},
      {"0 ^ -1", "refused: division by zero"},
      {"2 ^ 0.5", "refused: a power with a fraction"},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.input, kExact), c.expected) << c.input;
  // Wrap-around does not excuse a zero divisor, so the fixed widths refuse it just as exact mode
  // does.
  EXPECT_EQ(Folded("1 / (2 - 2)", kByte), "refused: division by zero");
  EXPECT_EQ(Folded("1 / (256 - 256)", kWord), "refused: division by zero");
}

TEST(ExpressionFolding, FoldsTheConstantPartsInPlace) {
  ParseResult r = ParseExpression("X + (3 - 5) * 2", Facts());
  ASSERT_TRUE(r.tree);
  // An empty string means success. Folding changes the tree itself, so the checks below read the
  // same r.tree.
  EXPECT_EQ(FoldConstants(*r.tree, kByte), "");
  // X has no known value, so the sum at the root cannot become a constant even though its right
  // operand does.
  EXPECT_FALSE(r.tree->constant);
  // children[1] is the right operand of the plus, the product. The name refers into r.tree and is
  // usable only as long as that tree exists.
  const Node& product = r.tree->children[1];
  ASSERT_TRUE(product.constant);
  EXPECT_EQ(product.constant->num, 252);  // 254 * 2 modulo 256
  ParseResult bad = ParseExpression("X + 1 / (2 - 2)", Facts());
  ASSERT_TRUE(bad.tree);
  // The reason comes back as the return value, without the "refused: " that Folded puts in front.
  EXPECT_EQ(FoldConstants(*bad.tree, kByte), "division by zero");
}

TEST(ExpressionFolding, DecimalTextOfExactNumbers) {
  // The two numbers are numerator and denominator. They need not be in lowest terms, as 3579545
  // over 1000000 shows.
  EXPECT_EQ(DecimalText({-3, 1}), "-3");
  EXPECT_EQ(DecimalText({5, 2}), "2.5");
  EXPECT_EQ(DecimalText({-1, 8}), "-0.125");
  EXPECT_EQ(DecimalText({3579545, 1000000}), "3.579545");
  EXPECT_EQ(DecimalText({1, 3}), "");
  EXPECT_EQ(DecimalText({1, 1LL << 62}), "");  // more places than 64 bits write
}

TEST(ExpressionTree, CountsOperatorsAndFindsNodes) {
  ParseResult r = ParseExpression("NOT X = -1 AND Y.2", Facts());
  ASSERT_TRUE(r.tree);
  EXPECT_EQ(OperatorCount(*r.tree), 4);  // NOT, =, the sign, AND
  // Signs count as written, even where the tree drops or merges them: the plus in A = +2 counts,
  // and A = - -1 has three operators. Brackets, array elements and calls add nothing themselves,
  // but operators inside an index or an argument do count.
  for (const auto& [text, count] : std::vector<std::pair<const char*, int>>{
           {"A = +2", 2}, {"A = - -1", 3}, {"-(A)", 1}, {"A", 0}, {"A(1 + 2)", 1}, {"F(-1, +X)", 2}}) {
    ParseResult t = ParseExpression(text, Facts());
    ASSERT_TRUE(t.tree) << text;
    EXPECT_EQ(OperatorCount(*t.tree), count) << text;
  }
  // Y.2 sits below the AND at the root, so finding it proves that the search goes down into the
  // children. The second search must fail because the only comparison here is an equality.
  EXPECT_TRUE(AnyNode(*r.tree, [](const Node& n) { return n.op == Op::BitOf; }));
  EXPECT_FALSE(AnyNode(*r.tree, [](const Node& n) { return n.op == Op::Less; }));
}

}  // namespace
}  // namespace kestrel
