// The evaluator of compile-time expressions on the expression tree against the text
// folding it replaces, on thousands of generated expressions: each expression either
// gives the same number, or differs in one of the named ways in which the old folding
// was wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "compiler/driver/text.h"
#include "compiler/expr/constant.h"
#include "compiler/expr/tree.h"

namespace kestrel {
namespace {

std::string Number(std::mt19937& rng) {
  const int kind = static_cast<int>(rng() % 20);
  if (kind < 13) return IntText(rng() % 301);
  if (kind < 16) return IntText(rng() % 5001);
  static const char* const kFractions[] = {"2.5", "0.25", "1.75", "0.5", "3.125", "12.8"};
  if (kind < 19) return kFractions[rng() % 6];
  return "-" + IntText(rng() % 50);
}

// Comparisons stand in brackets, with their operands in brackets: the old folding
// ranked AND, OR and XOR above comparisons, so only there the two readings agree.
std::string Expression(std::mt19937& rng, int depth) {
  if (depth == 0 || rng() % 4 == 0) return Number(rng);
  static const char* const kOperators[] = {" + ", " - ", " * ", " / ", "+", "-", "*", " AND ", " OR ", " XOR "};
  const int pick = static_cast<int>(rng() % 12);
  if (pick == 10) return "(" + Expression(rng, depth - 1) + ")";
  if (pick == 11) {
    static const char* const kComparisons[] = {" = ", " < ", " > "};
    return "((" + Expression(rng, depth - 1) + ")" + kComparisons[rng() % 3] + "(" + Expression(rng, depth - 1) + "))";
  }
  return Expression(rng, depth - 1) + kOperators[pick] + Expression(rng, depth - 1);
}

std::string RemoveBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

bool IsNumberText(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); i++)
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '.') return false;
  return true;
}

double AsDouble(const Rational& r) { return static_cast<double>(r.num) / static_cast<double>(r.den); }

// A result as the old folding wrote it: 7 significant digits.
double SevenDigits(double v) {
  v = static_cast<float>(v);  // the old folding computed in single precision
  if (v == 0 || !std::isfinite(v)) return v;
  const double scale = std::pow(10.0, 6 - std::floor(std::log10(std::fabs(v))));
  return std::nearbyint(v * scale) / scale;
}

// The old folding's reading of a tree, faults included: each result kept to 7 digits,
// AND, OR, XOR on operands rounded to 32 bits (saturated beyond), and with dropsSign a
// negative left operand taken without its sign, the sign put in front of the result
// ("-45 XOR 243" was -(45 XOR 243)).
double OldReading(const Node& n, bool dropsSign) {
  if (n.op == Op::Number) return AsDouble(*n.constant);
  if (n.op == Op::Negate) return -OldReading(n.children[0], dropsSign);
  const double x = OldReading(n.children[0], dropsSign), y = OldReading(n.children[1], dropsSign);
  auto whole = [](double v) { return static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0)); };
  const bool negative = dropsSign && std::signbit(x);
  const int a = whole(negative ? -x : x), b = whole(y);
  double bits = 0;
  switch (n.op) {
    case Op::Add: return SevenDigits(x + y);
    case Op::Subtract: return SevenDigits(x - y);
    case Op::Multiply: return SevenDigits(x * y);
    case Op::Divide: return y == 0 ? 0 : SevenDigits(x / y);
    case Op::Equal: return x == y;
    case Op::Less: return x < y;
    case Op::More: return x > y;
    case Op::And: bits = a & b; break;
    case Op::Or: bits = a | b; break;
    default: bits = a ^ b; break;
  }
  return negative ? -SevenDigits(bits) : SevenDigits(bits);
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b)); }

bool HasNegativeBitOperand(const Node& tree) {
  return AnyNode(tree, [](const Node& n) {
    if (n.op != Op::And && n.op != Op::Or && n.op != Op::Xor) return false;
    for (const Node& operand : n.children) {
      const FoldResult f = Evaluate(operand, Arithmetic{true, ValueType::Byte});
      if (f.value && f.value->num < 0) return true;
    }
    return false;
  });
}

// The old text's number: a run of signs ("--1", "+5") is one sign, "0-N" is -N.
std::optional<double> OldNumber(std::string text) {
  bool negative = false;
  if (text.size() > 2 && text.compare(0, 2, "0-") == 0) text.erase(0, 1);
  while (!text.empty() && (text[0] == '-' || text[0] == '+')) negative ^= text[0] == '-', text.erase(0, 1);
  if (!IsNumberText(text)) return std::nullopt;
  return negative ? -Val(text) : Val(text);
}

// How the old folding's answer relates to the exact one.
std::string Classify(const std::string& expression) {
  std::string old = expression;
  EvaluateConstant(old);
  old = Trim(old);
  const CompileTimeValue now = FoldCompileTime(expression);
  const ParseResult parsed = ParseExpression(expression);
  if (!parsed.tree) return "unclassified: no tree (" + parsed.error + ")";
  const FoldResult exact = Evaluate(*parsed.tree, Arithmetic{true, ValueType::Byte});
  if (now.kind == CompileTimeValue::Kind::Refused) {
    if (now.reason == "division by zero") return "division by zero (old: a quotient of 0)";
    if (Contains(now.reason, "with a fraction")) return "bit operation on a fraction (old: rounded first)";
    if (Contains(now.reason, "fit in 64 bits")) return "beyond 64 bits (old: rounded to 7 digits)";
    if (!Contains(now.reason, "exact decimal")) return "unclassified: refused (" + now.reason + "), old " + old;
  } else if (now.kind != CompileTimeValue::Kind::Folded) {
    return "unclassified: not constant, old " + old;
  }
  const std::string exactly = now.kind == CompileTimeValue::Kind::Refused ? "no exact decimal form; " : "";
  const double value = AsDouble(*exact.value);
  if (IsNumberText(old) && Near(Val(old), value))
    return exactly.empty() && std::fabs(Val(old) - value) <= 1e-9 * std::max(1.0, std::fabs(value))
               ? "same" : exactly + "old rounded to 7 digits";
  const std::optional<double> oldValue = OldNumber(old);
  if (!oldValue) return "unclassified: old " + old + ", new " + now.text;
  if (Near(*oldValue, value)) return exactly + "old wrote 0-N or a run of signs";
  if (Near(*oldValue, OldReading(*parsed.tree, false))) return exactly + "old rounded a result to 7 digits before a bit operation";
  if (Near(*oldValue, OldReading(*parsed.tree, true))) return exactly + "old dropped the sign of a negative left operand of AND, OR, XOR";
  // The old folding kept "0-N" unfolded wherever its left operand read as 0 ("-0 - 2.5"
  // stayed, and a comparison before it took the -0 alone), and turned "--" into "+"
  // across operands.
  if (HasNegativeBitOperand(*parsed.tree)) return "old dropped the sign of a negative operand of AND, OR, XOR and misread the signs left";
  for (const char* sign : {"-0", "--", "*-", "/-"})
    if (Contains(RemoveBlanks(expression), sign)) return "old misread a sign next to another operator or a negative 0";
  return "unclassified: old " + old + ", new " + now.text;
}

TEST(ConstantAgreement, TreeEvaluatorAgreesWithTheTextFoldingOrMendsIt) {
  std::mt19937 rng(20261225);
  std::map<std::string, int> classes;
  std::vector<std::string> unexplained;
  for (int i = 0; i < 20000; i++) {
    const std::string expression = Expression(rng, 1 + static_cast<int>(rng() % 5));
    const std::string c = Classify(expression);
    classes[c]++;
    if (Contains(c, "unclassified") && unexplained.size() < 20) unexplained.push_back(expression + "  ->  " + c);
  }
  std::string summary;
  for (const auto& [name, count] : classes) summary += "  " + IntText(count) + " " + name + "\n";
  std::string examples;
  for (const std::string& e : unexplained) examples += "  " + e + "\n";
  EXPECT_TRUE(unexplained.empty()) << summary << examples;
  EXPECT_GT(classes["same"], 10000) << summary;
  std::cout << summary;
}

}  // namespace
}  // namespace kestrel
