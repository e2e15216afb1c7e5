// The operand text tests that the front end and the expression passes share.
#include <gtest/gtest.h>

#include "compiler/expr/operands.h"

namespace kestrel {
namespace {

// Only one literal in its plain spelling passes. A leading zero fails ("05", "0.5"), and so does a
// fraction that is only zero ("5.0"). A 0x or b' prefix inside longer text, as in "A<0x10", does
// not make the whole text a constant.
TEST(OperandTests, IsConstant) {
  struct Case { const char* text; bool constant; };
  const Case cases[] = {
      {"5", true},      {"255", true},    {"1.5", true},   {".5", true},     {" 7 ", true},
      {"-5", true},     {"0x1F", true},   {"0X1f", true},  {"b'101'", true}, {"B'0001'", true},
      {"05", false},    {"5.0", false},   {"0.5", false},  {"A-1", false},   {"A", false},
      {"", false},      {"--5", false},   {"1+2", false},  {"0x1F+1", false}, {"b'1'&1", false},
      {"2*3", false},   {"!5", false},    {"#1", false},   {"3|1", false},   {"PORTB", false},
      {"A<0x10", false}, {"X=b'1'", false}, {"0x10~A", false}, {"A}0x1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsConstant(c.text), c.constant) << c.text;
}

// The value is a double because a constant may have a fraction. Binary text may exceed eight
// digits: b'100000001' is 256 + 1 = 257.
TEST(OperandTests, ConstantValue) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"5", 5},       {"1.5", 1.5},     {"0x1F", 31},   {"0xff", 255},  {"b'101'", 5},
      {"B'11111111'", 255}, {"b'100000001'", 257}, {"-5", -5}, {".5", 0.5}, {"0x0", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ConstantValue(c.text), c.value) << c.text;
}

// Byte 0 is the low byte and byte 1 the high: 300 = 1 * 256 + 44 gives "44" and "1". A fraction is
// dropped, and -1 gives 255 in both bytes, as in two's complement. Text that is not a constant is
// kept whole, with _H added for the high byte, even for "A+1".
TEST(OperandTests, OperandByte) {
  struct Case { const char* text; const char* low; const char* high; };
  const Case cases[] = {
      {"300", "44", "1"},   {"b'100000001'", "1", "1"}, {"COUNT", "COUNT", "COUNT_H"},
      {"0x1234", "52", "18"}, {"255", "255", "0"},      {"65535", "255", "255"},
      {"2.5", "2", "0"},     {"-1", "255", "255"},      {"A+1", "A+1", "A+1_H"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OperandByte(c.text, 0), c.low) << c.text;
    EXPECT_EQ(OperandByte(c.text, 1), c.high) << c.text;
  }
}

// A name with no entry also gives "BYTE", so the answer cannot tell an undeclared variable from a
// byte.
TEST(OperandTests, VariableType) {
  CompilerState s;
  s.Variables.Append("Total", VariableKind::Word);
  s.Variables.Append("Flag");
  s.Variables.Append("Total", VariableKind::String);
  EXPECT_EQ(VariableType(s, "Total"), "WORD");   // the first entry counts
  EXPECT_EQ(VariableType(s, "TOTAL"), "BYTE");   // letter case counts
  EXPECT_EQ(VariableType(s, "Flag"), "BYTE");
  EXPECT_EQ(VariableType(s, "Absent"), "BYTE");
}

// A constant above 255 or a variable with a 16-bit row makes the calculation sixteen bits wide,
// and a bit such as WV.3 still counts as its word. Unlike VariableType, the lookup ignores letter
// case and is not bound to the first row of a name.
TEST(OperandTests, WidthOfACalculationFromItsTree) {
  CompilerState s;
  s.Variables.Append("WV", VariableKind::Word);
  s.Variables.Append("B");  // a byte row beside a later word row of the name
  s.Variables.Append("B", VariableKind::Word);
  s.Variables.Append("N", VariableKind::Integer);
  struct Case { const char* text; bool sixteen; };
  const Case cases[] = {
      {"A+1", false},     {"A+300", true},     {"A+0x100", true},  {"A+255", false},
      {"wv+1", true},     {"A+WV.3", true},    {"A+WV_H", false},  {"A+255.5", true},
      {"b", true},        {"N&1", true},       {"A~WVX", false},   {"A=-300", true},
      {"WV=(1", true},    {"A=(1", false},     {"X{0X1FF", true},  {"A+PORTB.7", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSixteenBitCalculation(s, c.text), c.sixteen) << c.text;
  EXPECT_EQ(OperandType(s, "wv"), ValueType::Word);
  EXPECT_EQ(OperandType(s, "N"), ValueType::Integer);
  EXPECT_EQ(OperandType(s, "NOTDECLARED"), ValueType::Byte);
}

// Operator words are searched for as upper-case text, not as whole words, so ANDY counts while "a
// and b" does not.
TEST(OperandTests, IsCalculation) {
  struct Case { const char* text; bool calculation; };
  const Case cases[] = {
      {"A+1", true}, {"A-1", true}, {"A*2", true}, {"A/2", true}, {"A AND B", true},
      {"ANDY", true}, {"A OR B", true}, {"NOT A", true}, {"A XOR B", true}, {"A&B", true},
      {"A|B", true}, {"!A", true}, {"A#B", true}, {"A", false}, {"5", false},
      {"a and b", false}, {"PIN.1", false}, {"PORTB", true},  // OR inside PORTB
  };
  for (const Case& c : cases) EXPECT_EQ(IsCalculation(c.text), c.calculation) << c.text;
}

}  // namespace
}  // namespace kestrel
