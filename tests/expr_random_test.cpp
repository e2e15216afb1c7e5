// Random expressions against the guide's rules: each program assigns many generated
// expressions of byte and word variables, bits and constants (arithmetic, comparisons,
// bit operators and NOT, brackets) to byte and word destinations, directly, through
// += and -=, through IF and into a bit. An evaluator written from the rules of the
// guide's "Expressions and assignments" section gives the expected values; the program
// runs in gpsim and every destination must hold what the evaluator says. The seeds are
// fixed, so a failure names a program that can be compiled again by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {

struct Variables {
  std::map<std::string, int> bytes{{"A", 0}, {"BB", 0}, {"CC", 0}};
  std::map<std::string, int> words{{"W1", 0}, {"W2", 0}, {"W3", 0}};
  int Value(const std::string& name) const {
    auto b = bytes.find(name);
    return b != bytes.end() ? b->second : words.at(name);
  }
};

// ---- the evaluator ----------------------------------------------------------------------
// Levels, loosest first: AND OR XOR (left to right; NOT applies to what follows up to the
// next of them), comparisons (true is all ones of the width), + -, * / (a division by
// zero gives all ones), operands. NOT of a bit operand alone is the inverted bit.

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ') {
      i++;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.')) end++;
      out.push_back(text.substr(i, end - i));
      i = end;
    } else if ((c == '<' || c == '>') && i + 1 < text.size() && (text[i + 1] == '=' || text[i + 1] == '>')) {
      out.push_back(text.substr(i, 2));
      i += 2;
    } else {
      out.push_back(std::string(1, c));
      i++;
    }
  }
  return out;
}

class Evaluator {
 public:
  Evaluator(const std::string& text, const Variables& vars, int mask) : t_(Tokens(text)), vars_(vars), m_(mask) {}
  int Value() { return Bits(); }

 private:
  std::string Peek() const { return i_ < t_.size() ? t_[i_] : ""; }
  std::string Next() { return t_[i_++]; }
  static bool IsBitOperator(const std::string& t) { return t == "AND" || t == "OR" || t == "XOR"; }
  static bool IsBitOperand(const std::string& t) { return t.find('.') != std::string::npos; }

  int Bits() {
    int v = Unary();
    while (IsBitOperator(Peek())) {
      std::string op = Next();
      int r = Unary();
      v = op == "AND" ? (v & r) : op == "OR" ? (v | r) : (v ^ r);
    }
    return v;
  }
  int Unary() {
    if (Peek() != "NOT") return Comparison();
    Next();
    if (Peek() == "NOT") return ~Unary() & m_;
    const bool alone = IsBitOperand(Peek()) && (i_ + 1 == t_.size() || IsBitOperator(t_[i_ + 1]) ||
                                                t_[i_ + 1] == "NOT" || t_[i_ + 1] == ")");
    int v = Comparison();
    return alone ? 1 - v : (~v & m_);
  }
  int Comparison() {
    int v = Sum();
    for (;;) {
      std::string op = Peek();
      if (op != "=" && op != "<>" && op != "<" && op != ">" && op != "<=" && op != ">=") return v;
      Next();
      int r = Sum();
      bool truth = op == "=" ? v == r : op == "<>" ? v != r : op == "<" ? v < r : op == ">" ? v > r
                 : op == "<=" ? v <= r : v >= r;
      v = truth ? m_ : 0;
    }
  }
  int Sum() {
    int v = Product();
    while (Peek() == "+" || Peek() == "-") {
      bool add = Next() == "+";
      int r = Product();
      v = (add ? v + r : v - r) & m_;
    }
    return v;
  }
  int Product() {
    int v = Operand();
    while (Peek() == "*" || Peek() == "/") {
      bool multiply = Next() == "*";
      int r = Operand();
      v = multiply ? static_cast<int>((static_cast<unsigned>(v) * static_cast<unsigned>(r)) & static_cast<unsigned>(m_))
                   : (r == 0 ? m_ : v / r);
    }
    return v;
  }
  int Operand() {
    std::string x = Next();
    if (x == "(") {
      int v = Bits();
      Next();  // ")"
      return v;
    }
    if (std::isdigit(static_cast<unsigned char>(x[0]))) return std::stoi(x) & m_;
    size_t dot = x.find('.');
    if (dot != std::string::npos) return (vars_.Value(x.substr(0, dot)) >> std::stoi(x.substr(dot + 1))) & 1;
    return vars_.Value(x);
  }

  std::vector<std::string> t_;
  size_t i_ = 0;
  const Variables& vars_;
  int m_;
};

// ---- the generator ----------------------------------------------------------------------

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[Below(static_cast<int>(items.size()))]; }

  std::string Operand(int depth) {
    static const std::vector<std::string> kBytes = {"A", "BB", "CC"}, kWords = {"W1", "W2", "W3"},
                                          kBitOf = {"A", "BB", "CC", "W1"},
                                          kNumbers = {"0", "1", "2", "3", "5", "7", "10", "100", "200", "255"};
    if (depth > 0 && Below(100) >= 35) return "(" + Expression(depth - 1) + ")";
    int k = Below(100);
    if (k < 35) return Pick(kBytes);
    if (k < 60) return Pick(kWords);
    if (k < 70) return Pick(kBitOf) + "." + std::to_string(Below(8));
    return Pick(kNumbers);
  }
  std::string Expression(int depth) {
    static const std::vector<std::string> kOperators = {"+", "-", "*", "/",  "AND", "OR", "XOR",
                                                        "=", "<>", "<", ">", "<=", ">="};
    std::string text = Operand(depth - 1);
    for (int n = 1 + Below(2); n > 0; n--) {
      const std::string& op = Pick(kOperators);
      bool bitOperator = op == "AND" || op == "OR" || op == "XOR";
      text += " " + op + " " + (bitOperator && Below(100) < 30 ? "NOT " : "") + Operand(depth - 1);
    }
    return text;
  }

 private:
  std::mt19937 rng_;
};

bool NamesWord(const std::string& expression) { return expression.find('W') != std::string::npos; }

struct Program {
  std::string source;
  std::map<std::string, int> expected;      // destination -> value
  std::map<std::string, std::string> what;  // destination -> statement, for messages
  std::vector<std::string> words;           // destinations that are words
};

// Destinations R0, R2, ... are bytes and R1, R3, ... words; a division by the constant
// 0 is an error, so such an expression is drawn again.
Program MakeProgram(unsigned seed, int statements) {
  Generator g(seed);
  Variables vars;
  for (auto& [name, value] : vars.bytes) value = g.Below(256);
  vars.bytes["CC"] = g.Below(4);
  vars.words["W1"] = g.Below(65536);
  vars.words["W2"] = g.Below(1024);
  vars.words["W3"] = std::vector<int>{0, 1, 255, 256}[g.Below(4)];
  std::ostringstream src;
  src << "#chip 16F877A, 4\n";
  for (const auto& [name, value] : vars.words) src << "DIM " << name << " AS WORD\n";
  Program p;
  for (int i = 1; i < statements; i += 2) src << "DIM R" << i << " AS WORD\n";
  for (const auto& [name, value] : vars.bytes) src << name << " = " << value << "\n";
  for (const auto& [name, value] : vars.words) src << name << " = " << value << "\n";
  for (int i = 0; i < statements; i++) {
    const std::string r = "R" + std::to_string(i);
    const bool wordDestination = i % 2 == 1;
    std::string e;
    do e = g.Expression(2);
    while (e.find("/ 0") != std::string::npos);
    const int width = wordDestination || NamesWord(e) ? 0xFFFF : 0xFF;
    int value = Evaluator(e, vars, width).Value();
    const int kind = g.Below(100);
    std::string statement;
    if (kind < 15) {
      e = g.Pick(std::vector<std::string>{"A", "BB", "W1", "W2", "NOT 0", "NOT 1", "0 - 1", "(W1)", "NOT A"});
      value = Evaluator(e, vars, wordDestination || NamesWord(e) ? 0xFFFF : 0xFF).Value();
      statement = r + " = " + e + "\n";
    } else if (kind < 35) {
      const int start = g.Below(256);
      const bool add = g.Below(2) == 0;
      value = add ? start + value : start - value;
      statement = r + " = " + std::to_string(start) + "\n" + r + (add ? " += " : " -= ") + e + "\n";
    } else if (kind < 45) {
      statement = r + " = 0\nIF " + e + " THEN " + r + " = 1\n";
      value = Evaluator(e, vars, NamesWord(e) ? 0xFFFF : 0xFF).Value() != 0;
    } else if (kind < 55) {
      // A bit of a word as destination makes the calculation 16 bits wide.
      statement = r + " = 0\n" + r + ".1 = " + e + "\n";
      value = Evaluator(e, vars, wordDestination || NamesWord(e) ? 0xFFFF : 0xFF).Value() != 0 ? 2 : 0;
    } else {
      statement = r + " = " + e + "\n";
    }
    src << statement;
    p.expected[r] = value & (wordDestination ? 0xFFFF : 0xFF);
    p.what[r] = statement;
    if (wordDestination) p.words.push_back(r);
  }
  p.source = src.str();
  return p;
}

class RandomExpressions : public testing::TestWithParam<unsigned> {};

TEST_P(RandomExpressions, GiveTheValuesOfTheGuidesRules) {
  const Program p = MakeProgram(GetParam(), 14);
  std::vector<std::string> names;
  for (const auto& [name, value] : p.expected) names.push_back(name);
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, p.source, names);
  ASSERT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis() << "\n" << p.source;
  ASSERT_TRUE(run.sim.reachedEnd) << p.source;
  for (const auto& [name, value] : p.expected) {
    const bool word = std::find(p.words.begin(), p.words.end(), name) != p.words.end();
    EXPECT_EQ(word ? run.Word(name) : run.Variable(name), value) << p.what.at(name) << "in\n" << p.source;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomExpressions, testing::Range(1u, 25u));

}  // namespace
