#include "compiler/expr/constant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "compiler/driver/text.h"
#include "compiler/expr/tree.h"

namespace kestrel {

namespace {

const std::string kOperatorChars = "^*/x+-&|#=<>!";

bool IsOperatorChar(char c) { return kOperatorChars.find(c) != std::string::npos; }
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string RemoveSpaces(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Replaces every occurrence of find (exact case), scanning left to right.
void ReplaceAll(std::string& text, const std::string& find, const std::string& repl) {
  size_t at = 0;
  while ((at = text.find(find, at)) != std::string::npos) {
    text.replace(at, find.size(), repl);
    at += repl.size();
  }
}

// Every ")" closes an earlier "(" and every "(" is closed.
// Folding recurses once per level of brackets; deeper texts are left as they stand
// (the calculation compiler then reports them).
constexpr int kMaxParenthesisDepth = 256;

// Balanced and no deeper than the folding goes.
bool ParenthesesBalance(const std::string& text) {
  int depth = 0;
  for (char c : text) {
    if (c == '(' && ++depth > kMaxParenthesisDepth) return false;
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

// Index of the ")" that closes the "(" at open, npos when there is none.
size_t ClosingParenthesis(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); i++) {
    if (text[i] == '(') depth++;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string::npos;
}

// A single-precision result as plain digits without blanks; a result beyond the
// single-precision range becomes 0.
std::string SingleResult(float value) {
  if (!std::isfinite(value)) return "0";
  std::string text = StrSingle(value);
  PlainNumberText(text);
  return RemoveSpaces(text);
}

// A double-precision result as plain digits without blanks; a value that is not a
// number (a domain error such as the square root of -1) becomes 0.
std::string DoubleResult(double value) {
  if (!std::isfinite(value)) return "0";
  std::string text = StrDouble(value);
  PlainNumberText(text);
  return RemoveSpaces(text);
}

// One binary operation found in the text: its operands and where it stands.
struct Operation {
  size_t start = 0;   // index of the operation's first character
  size_t op = 0;      // index of the operator
  size_t end = 0;     // one past the right operand
  std::string left, right;
};

// The operands around the operator at index op. With signedLeft a "-" before the left
// run is its sign when it does not follow a digit or ".".
Operation OperandsAround(const std::string& text, size_t op, bool signedLeft) {
  Operation o;
  o.op = op;
  size_t start = op;
  while (start > 0 && IsNumberChar(text[start - 1])) start--;
  if (signedLeft && start > 0 && text[start - 1] == '-' &&
      (start < 2 || !IsNumberChar(text[start - 2])))
    start--;
  o.start = start;
  o.left = text.substr(start, op - start);
  size_t end = op + 1;
  if (end < text.size() && text[end] == '-') end++;
  while (end < text.size() && !IsOperatorChar(text[end])) end++;
  o.end = end;
  o.right = text.substr(op + 1, end - op - 1);
  return o;
}

void Substitute(std::string& text, const Operation& o, const std::string& result) {
  text.replace(o.start, o.end - o.start, result);
}

// Index of the leftmost of the given operator characters, npos when none is left.
size_t LeftmostOf(const std::string& text, const std::string& operators) {
  return text.find_first_of(operators);
}

float Operand(const std::string& text) {
  const double value = Val(text);
  const double limit = std::numeric_limits<float>::max();
  return static_cast<float>(value > limit ? limit : (value < -limit ? -limit : value));
}
int IntegerOperand(const std::string& text) { return RoundToInt(Val(text)); }

std::string Fold(char op, const Operation& o) {
  const float l = Operand(o.left), r = Operand(o.right);
  switch (op) {
    case '^':
      if (l == 0 && r == 0) return "0";
      return SingleResult(std::pow(l, r));
    case '*':
    case 'x':
      return SingleResult(l * r);
    case '/':
      return SingleResult(r == 0 ? 0.0f : l / r);
    case '+':
      return SingleResult(l + r);
    case '-':
      return SingleResult(l - r);
    case '&':
      return SingleResult(static_cast<float>(IntegerOperand(o.left) & IntegerOperand(o.right)));
    case '|':
      return SingleResult(static_cast<float>(IntegerOperand(o.left) | IntegerOperand(o.right)));
    case '#':
      return SingleResult(static_cast<float>(IntegerOperand(o.left) ^ IntegerOperand(o.right)));
    case '=':
      return l == r ? "1" : "0";
    case '<':
      return l < r ? "1" : "0";
    case '>':
      return l > r ? "1" : "0";
  }
  return "0";
}

// Folds every operation of one precedence level, leftmost first.
void FoldLevel(std::string& text, const std::string& operators, bool signedLeft) {
  // Each fold removes one operator character, so the text runs out of them.
  for (size_t guard = text.size() + 1; guard > 0; guard--) {
    size_t op = LeftmostOf(text, operators);
    if (op == std::string::npos) return;
    Operation o = OperandsAround(text, op, signedLeft);
    Substitute(text, o, Fold(text[op], o));
  }
}

void CleanUpSigns(std::string& text) {
  for (size_t guard = text.size() + 1; guard > 0; guard--) {
    if (Contains(text, "--")) Replace(text, "--", "+");
    else if (Contains(text, "+-")) Replace(text, "+-", "-");
    else return;
  }
}

// Addition and subtraction, left to right. A "+" or "-" without a left operand is a
// sign and stays. "0-N" stays as written when it is the whole expression; within a
// longer one (or inside a group) it is the number -N, so what follows folds with it.
void FoldSums(std::string& text, bool topLevel) {
  size_t start = 0;
  for (size_t guard = 4 * text.size() + 16; guard > 0; guard--) {
    size_t op = text.find_first_of("+-", start + 1);
    if (op == std::string::npos) return;
    Operation o = OperandsAround(text, op, true);
    if (o.left.empty()) {
      start = op;
      continue;
    }
    if (text[op] == '-' && Operand(o.left) == 0 && Operand(o.right) != 0) {
      const bool whole = o.start == 1 && o.end == text.size();
      const char before = o.start > 0 ? text[o.start - 1] : ' ';
      const bool standsAlone = o.start == 1 || (IsOperatorChar(before) && before != '+' && before != '-');
      if (o.left == "0" && standsAlone && !(topLevel && whole)) {
        text.erase(o.start, 1);  // "0-N" becomes the signed number "-N"
        start = o.start;
        continue;
      }
      start = op + 1;
      continue;
    }
    Substitute(text, o, Fold(text[op], o));
    start = 0;
    ReplaceAll(text, "--", "+");
  }
}

double ApplyFunction(int index, double x) {
  switch (index) {
    case 0: return std::cos(x);
    case 1: return std::sin(x);
    case 2: return std::tan(x);
    case 3: return std::atan(x);
    case 4: return std::sqrt(x);
    case 5: return std::fabs(x);
    case 6: return x > 0 ? 1 : (x < 0 ? -1 : 0);
    case 7: return std::floor(x);
    default: return std::log(x);
  }
}

void Evaluate(std::string& expression, bool topLevel);

// The inside of a group or a function argument, evaluated on its own.
std::string EvaluateInner(const std::string& inside) {
  std::string value = inside;
  Evaluate(value, false);
  return value;
}

void FoldFunctions(std::string& text) {
  static const char* const kFunctions[] = {"cos(", "sin(", "tan(", "atn(", "sqr(",
                                          "abs(", "sgn(", "int(", "log("};
  for (int f = 0; f < 9; f++) {
    const std::string name = kFunctions[f];
    for (size_t guard = text.size() + 1; guard > 0; guard--) {
      size_t at = text.find(name);
      if (at == std::string::npos) break;
      size_t open = at + name.size() - 1;
      size_t close = ClosingParenthesis(text, open);
      if (close == std::string::npos) return;
      const std::string argument = text.substr(open + 1, close - open - 1);
      const double value = ApplyFunction(f, Val(EvaluateInner(argument)));
      text.replace(at, close - at + 1, DoubleResult(value));
    }
  }
}

void FoldGroups(std::string& text) {
  for (size_t guard = text.size() + 1; guard > 0; guard--) {
    size_t open = text.find('(');
    if (open == std::string::npos) return;
    size_t close = ClosingParenthesis(text, open);
    if (close == std::string::npos) return;
    std::string result = EvaluateInner(text.substr(open + 1, close - open - 1));
    PlainNumberText(result);
    text.replace(open, close - open + 1, RemoveSpaces(result));
  }
}

size_t DigitsBefore(const std::string& text, size_t at) {
  size_t start = at;
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') start--;
  return start;
}

// "a op b%": a percentage of a number. False when the text has no such operator.
bool EvaluatePercentage(std::string& text) {
  size_t op = text.find_first_of("+.-x*/");
  if (op == std::string::npos || text[op] == '.') return false;
  const size_t start = DigitsBefore(text, op);
  const float a = Operand(text.substr(start, op - start));
  const float b = Operand(text.substr(op + 1));
  float p = 0;
  switch (text[op]) {
    case '+': p = b == 0 ? 0 : (b + a) / b * 100; break;
    case '-': p = b == 0 ? 0 : (b - a) / b * 100; break;
    case '/': p = b == 0 ? 0 : a / b * 100; break;
    default:
      p = a * b / 100;
      if (text.back() == '+') p += a;
      if (text.back() == '-') p -= a;
      break;
  }
  text = StrSingle(std::fabs(p));
  return true;
}

void Evaluate(std::string& expression, bool topLevel) {
  const std::string original = expression;
  std::string text = UCase(expression);
  ReplaceAll(text, "AND", "&");
  ReplaceAll(text, "XOR", "#");
  ReplaceAll(text, "OR", "|");
  text = " " + LCase(RemoveSpaces(text));

  if (Contains(text, "%")) {
    if (EvaluatePercentage(text)) expression = text;
    else expression = " " + Trim(original);
    return;
  }
  if (!ParenthesesBalance(text)) {
    expression = " " + Trim(original);
    return;
  }
  ReplaceAll(text, "pi", "3.14159");
  ReplaceAll(text, ")(", ")*(");
  FoldFunctions(text);
  FoldGroups(text);
  FoldLevel(text, "^", true);
  FoldLevel(text, "*/x", false);
  CleanUpSigns(text);
  FoldSums(text, topLevel);
  FoldLevel(text, "&|#", false);
  FoldLevel(text, "=<>", true);
  expression = text;
}

// The digits of a mantissa with its decimal point moved places to the right.
std::string ShiftPointRight(const std::string& mantissa, int places) {
  int point = InStr(mantissa, ".");
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  int whole = (point > 0 ? point - 1 : static_cast<int>(digits.size())) + places;
  if (whole >= static_cast<int>(digits.size()))
    return digits + std::string(whole - digits.size(), '0');
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

// "-1.5E-07", "1D+16": a number as the standard conversion writes it with an
// exponent. Other texts (names left in an expression) are not rewritten.
bool IsExponentForm(const std::string& upper) {
  size_t i = 0;
  if (i < upper.size() && (upper[i] == '-' || upper[i] == '+')) i++;
  size_t digits = 0;
  while (i < upper.size() && IsNumberChar(upper[i])) i++, digits++;
  if (digits == 0 || i >= upper.size() || (upper[i] != 'E' && upper[i] != 'D')) return false;
  i++;
  if (i < upper.size() && (upper[i] == '-' || upper[i] == '+')) i++;
  size_t exponentDigits = 0;
  while (i < upper.size() && upper[i] >= '0' && upper[i] <= '9') i++, exponentDigits++;
  return exponentDigits > 0 && i == upper.size();
}

}  // namespace

void EvaluateConstant(std::string& expression) { Evaluate(expression, true); }

CompileTimeValue FoldCompileTime(const std::string& expression) {
  using Kind = CompileTimeValue::Kind;
  const ParseResult parsed = ParseExpression(expression);
  if (!parsed.tree) return {Kind::NotConstant, "", parsed.error};
  const FoldResult folded = kestrel::Evaluate(*parsed.tree, Arithmetic{true, ValueType::Byte});
  if (!folded.refusal.empty()) return {Kind::Refused, "", folded.refusal};
  if (!folded.value) return {Kind::NotConstant, "", "it names what is known only when the program runs"};
  const std::string text = DecimalText(*folded.value);
  if (text.empty())
    return {Kind::Refused, "", "the result " + IntText(folded.value->num) + "/" + IntText(folded.value->den) +
                                   " has no exact decimal form (INT(...) gives its whole part)"};
  return {Kind::Folded, text, ""};
}

void PlainNumberText(std::string& number) {
  std::string text = RemoveSpaces(number);
  const std::string upper = UCase(text);
  const int e = InStr(upper, "E");
  const int d = e == 0 ? InStr(upper, "D") : 0;
  if ((e > 0 || d > 0) && IsExponentForm(upper)) {
    const int at = e > 0 ? e : d;
    std::string mantissa = Left(text, at - 1);
    // No number the conversion writes has an exponent beyond a few hundred; a longer
    // one written by hand would ask for a text of billions of digits.
    const int exponent = std::clamp(RoundToInt(Val(Mid(text, at + 1))), -400, 400);
    const bool negative = Contains(mantissa, "-");
    std::string unsignedMantissa;
    for (char c : mantissa)
      if (c != '-' && c != '+') unsignedMantissa += c;
    std::string digits;
    for (char c : unsignedMantissa)
      if (c != '.') digits += c;
    if (exponent > 0 || (e > 0 && exponent == 0)) {
      text = ShiftPointRight(unsignedMantissa, exponent);
    } else if (e > 0) {
      text = "0." + std::string(-exponent - 1, '0') + digits;
    } else {
      // Double precision: at most 7 decimal places are kept.
      int places = std::abs(exponent);
      if (places > 1) places--;
      if (places > 7) {
        number = ".0";
        return;
      }
      text = "." + std::string(places, '0') + Left(digits, 7 - places);
    }
    if (negative) text = "-" + text;
  }
  number = RemoveSpaces(text);
}

}  // namespace kestrel
