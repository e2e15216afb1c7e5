#include "compiler/expr/operands.h"

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "compiler/chip/variables.h"
#include "compiler/expr/condition.h"

namespace kestrel {

namespace {

// True when the decimal reading of text, written back in the shortest form, is text.
bool ReadsBackAsDecimal(const std::string& text) {
  if (text.empty()) return false;
  return SingleText(Val(text)) == text || LTrim(StrDouble(Val(text))) == text;
}

double ReadHexAfter(const std::string& upper, int at) {
  double value = 0;
  for (size_t i = at; i < upper.size(); i++) {
    char c = upper[i];
    if (c >= '0' && c <= '9') value = value * 16 + (c - '0');
    else if (c >= 'A' && c <= 'F') value = value * 16 + (c - 'A' + 10);
    else break;
  }
  return value;
}

double ReadBinaryBetween(const std::string& upper, int at) {
  int end = InStr(upper, "'", at);
  std::string digits = end > 0 ? upper.substr(at - 1, end - at) : upper.substr(at - 1);
  double value = 0;
  for (char c : digits) {
    if (c == '0' || c == '1') value = value * 2 + (c - '0');
  }
  return value;
}

// The whole text one number in hexadecimal (0x3C) or binary (b'1010'), upper case: a
// name with such a number in its brackets (FN(B'1010')) is none.
bool IsHexOrBinaryNumber(const std::string& upper) {
  if (upper.size() > 2 && upper.compare(0, 2, "0X") == 0)
    return upper.find_first_not_of("0123456789ABCDEF", 2) == std::string::npos;
  if (upper.size() > 2 && upper.compare(0, 2, "B'") == 0) {
    const size_t end = upper.find_first_not_of("01", 2);
    return end == std::string::npos || (end == upper.size() - 1 && upper[end] == '\'');
  }
  return false;
}

}  // namespace

bool IsConstant(const std::string& text) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '-') t = t.substr(1);
  // Operators and comparisons make a calculation of any text ("A<0x10" holds "0x").
  if (t.find_first_of("+-*/@[]&|!#=<>~{}") != std::string::npos) return false;
  if (ReadsBackAsDecimal(t)) return true;
  return IsHexOrBinaryNumber(UCase(t));
}

double ConstantValue(const std::string& text) {
  std::string upper = UCase(Trim(text));
  bool negative = !upper.empty() && upper[0] == '-';
  std::string body = negative ? upper.substr(1) : upper;
  double value;
  int hex = InStr(body, "0X");
  int binary = InStr(body, "B'");
  if (hex > 0) value = ReadHexAfter(body, hex + 1);  // 0-based index of the first digit
  else if (ReadsBackAsDecimal(body)) value = Val(body);
  else if (binary > 0) value = ReadBinaryBetween(body, binary + 2);
  else value = Val(body);
  return negative ? -value : value;
}

std::string OperandByte(const std::string& text, int part) {
  if (!IsConstant(text)) return part == 0 ? text : text + "_H";
  // A number beyond the 64-bit range (1E+71 written out) has no bytes to take: it
  // reads as 0, as other out-of-range results do, instead of an undefined conversion.
  const double rounded = std::nearbyint(ConstantValue(text));
  long long value = std::isfinite(rounded) && std::fabs(rounded) < 9.2e18 ? static_cast<long long>(rounded) : 0;
  int32_t v = static_cast<int32_t>(value);
  if (part == 0) return IntText(v & 255);
  return IntText((v & 65280) / 256);
}

std::string ByteLiteral(const std::string& constant) {
  const double value = ConstantValue(constant);
  return value == std::floor(value) ? constant : OperandByte(constant, 0);
}

std::string VariableType(const CompilerState& s, const std::string& name) {
  const VarType type = s.Variables.TypeOf(name);
  return type.kind == VariableKind::Untyped ? "BYTE" : type.Text();
}

// The type of a name among those the variable table gives a WORD, INTEGER, LONG or BIT
// type. Any row of a name counts: the table may hold a name twice until its rows are
// merged, and the DO pass writes its conditions in lower case.
ValueType OperandType(const CompilerState& s, const std::string& name) {
  const auto& typed = s.Variables.TypedNames();
  const auto found = typed.find(UCase(name));
  if (found == typed.end()) return ValueType::Byte;
  switch (found->second) {
    case VariableKind::Bit: return ValueType::Bit;
    case VariableKind::Word: return ValueType::Word;
    case VariableKind::Integer: return ValueType::Integer;
    case VariableKind::Long: return ValueType::Long;
    default: return ValueType::Byte;
  }
}

NameFacts NameFactsOf(const CompilerState& s) {
  NameFacts facts;
  // The table keeps its typed names until a declaration or a change of type alters them.
  facts.typeOf = [&s](const std::string& name) { return OperandType(s, name); };
  facts.isArray = [&s](const std::string& name) {
    const std::string upper = UCase(name);
    for (int r = 1; r <= s.ArrayCount; r++)
      if (UCase(s.ArrayTable(r, 1)) == upper) return true;
    return false;
  };
  return facts;
}

bool IsSixteenBitCalculation(const CompilerState& s, const std::string& expression) {
  const ParseResult parsed = ParseExpression(expression, NameFactsOf(s));
  if (!parsed.tree) return ContainsWordVariable(s, expression) || HasWideConstant(expression);
  return BitsOf(CalculationType(*parsed.tree)) >= 16;
}

bool HasWideConstant(const std::string& expression) {
  static const std::string kSeparators = " ()=~<>{}+-*/@[]&|#!,";
  size_t start = 0;
  while (start < expression.size()) {
    size_t end = expression.find_first_of(kSeparators, start);
    if (end == std::string::npos) end = expression.size();
    std::string operand = expression.substr(start, end - start);
    if (!operand.empty() && IsConstant(operand) && ConstantValue(operand) > 255) return true;
    start = end + 1;
  }
  return false;
}

std::string BitByteName(const std::string& name, int& n) {
  static const char* const kSuffix[] = {"", "_H", "_U", "_E"};
  const std::string byte = name + kSuffix[(n / 8) & 3];
  n %= 8;
  return byte;
}

bool SplitBitOperand(const CompilerState& s, const std::string& text, std::string& reg, std::string& bit) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || IsConstant(text)) return false;
  const std::string name = text.substr(0, dot), number = text.substr(dot + 1);
  if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_') return false;
  for (unsigned char ch : name)
    if (!std::isalnum(ch) && ch != '_') return false;
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  int n = ValInt(number);
  if (number.size() > 2 || n > (VariableType(s, name) == "LONG" ? 31 : 15)) return false;
  reg = BitByteName(name, n);
  bit = IntText(n);
  return true;
}

bool IsCalculation(const std::string& text) {
  static const char* const kMarks[] = {"+", "-", "*", "/", "AND", "OR",
                                       "NOT", "XOR", "&", "|", "!", "#", "@", "[", "]"};
  for (const char* mark : kMarks)
    if (Contains(text, mark)) return true;
  return FindWord(text, "MOD") > 0;
}

}  // namespace kestrel
