// Compile-time values (#DEFINE = values, #SCRIPT values and conditions, array sizes):
// the expression tree folded in exact arithmetic. The tables of generated expressions
// were recorded from the text folding this evaluator replaced: where it was right the
// answer is the same, and each difference is one of its faults.
#include "compiler/expr/constant.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

std::string Folded(const std::string& expression) {
  const CompileTimeValue v = FoldCompileTime(expression);
  switch (v.kind) {
    case CompileTimeValue::Kind::Folded: return v.text;
    case CompileTimeValue::Kind::Refused: return "refused: " + v.reason;
    default: return "not constant: " + v.reason;
  }
}

struct Case {
  std::string input;
  const char* result;
};

TEST(CompileTimeValue, GivesTheOldFoldingsAnswerWhereThatWasRight) {
  // Generated expressions on which the text folding and the tree agreed.
  const Case cases[] = {
      {"97 - 54", "43"},
      {"10+1.75", "11.75"},
      {"227-252", "-25"},
      {"140+196", "336"},
      {"26 / 80", "0.325"},
      {"278*4999", "1389722"},
      {"56 + 139", "195"},
      {"3774 / 4", "943.5"},
      {"2.5 - 68", "-65.5"},
      {"164 * 93", "15252"},
      {"220+2650", "2870"},
      {"3.125*16", "50"},
      {"48 OR 23", "55"},
      {"-9 + 3825", "3816"},
      {"271 + 202", "473"},
      {"(124)*124", "15376"},
      {"258 + 180", "438"},
      {"151 OR 25", "159"},
      {"978 * 198", "193644"},
      {"162 - -14", "176"},
      {"-11 + 298", "287"},
      {"3430 / -16", "-214.375"},
      {"-7+(81)+31", "105"},
      {"117 - 4684", "-4567"},
      {"2582 + 1185", "3767"},
      {"1655 * 1.75", "2896.25"},
      {"220 AND 127", "92"},
      {"238 AND 215", "198"},
      {"169 XOR 289", "392"},
      {"4593*192-191", "881665"},
      {"((80) > (8))", "1"},
      {"1192 XOR 250", "1106"},
      {"3436 AND 184", "40"},
      {"3967 AND 175", "47"},
      {"4405 - 94*268", "-20787"},
      {"185*265 * 149", "7304725"},
      {"(244) OR 4434", "4598"},
      {"87+-17 XOR 125", "59"},
      {"((504 AND 75))", "72"},
      {"269 - 80 * 158", "-12371"},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.input), c.result) << c.input;
}

TEST(CompileTimeValue, MendsTheOldFoldingsFaults) {
  struct Difference {
    const char* input;
    const char* old;  // what the text folding wrote
    const char* now;
  };
  const Difference cases[] = {
      {"0.5 OR 118", "118", "refused: OR of a number with a fraction"},  // bit operation on a fraction (old: rounded first)
      {"85 AND 2.5", "0", "refused: AND of a number with a fraction"},  // bit operation on a fraction (old: rounded first)
      {"0.5 AND 66", "0", "refused: AND of a number with a fraction"},  // bit operation on a fraction (old: rounded first)
      {"38 / 77", ".4935065", "refused: the result 38/77 has no exact decimal form (INT(...) gives its whole part)"},  // no exact decimal form; old rounded to 7 digits
      {"-8 / 57", "-.1403509", "refused: the result -8/57 has no exact decimal form (INT(...) gives its whole part)"},  // no exact decimal form; old rounded to 7 digits
      {"163 / 75", "2.173333", "refused: the result 163/75 has no exact decimal form (INT(...) gives its whole part)"},  // no exact decimal form; old rounded to 7 digits
      {"190 / 0", "0", "refused: division by zero"},  // division by zero (old: a quotient of 0)
      {"3296 / ((-44) = (79))", "0", "refused: division by zero"},  // division by zero (old: a quotient of 0)
      {"0.25+3941 + 115 / -0 / (3946)", "3941.25", "refused: division by zero"},  // division by zero (old: a quotient of 0)
      {"-3 OR 268", "-271", "-3"},  // old dropped the sign of a negative left operand of AND, OR, XOR
      {"-20 OR 140", "-156", "-20"},  // old dropped the sign of a negative left operand of AND, OR, XOR
      {"-15 AND 59", "-11", "49"},  // old dropped the sign of a negative left operand of AND, OR, XOR
      {"61 / 12.8-137", "-132.2344", "-132.234375"},  // old rounded to 7 digits
      {"(3.125-293*152)", "-44532.88", "-44532.875"},  // old rounded to 7 digits
      {"12.8 * 171*272 * 190", "113117200", "113117184"},  // old rounded to 7 digits
      {"3.125 - 3.125-105", "0-105", "-105"},  // old wrote 0-N or a run of signs
      {"-36 XOR 2416 XOR -32", "--2380", "2380"},  // old wrote 0-N or a run of signs
      {"(264-257 AND -32) - 228", "0-228", "-228"},  // old wrote 0-N or a run of signs
      {"((233+115) < (42 OR -35 XOR 159 OR 98 XOR 205-281 OR 2808 OR 3600 XOR 155*266 XOR 193))", "44849", "1"},  // old dropped the sign of a negative operand of AND, OR, XOR and misread the signs left
      {"12345678+0", "12345680", "12345678"},  // old kept 7 digits
      {"1/3*3", ".9999999", "1"},  // old rounded each step
      {"0-5", "0-5", "-5"},  // old left 0-N unfolded when it was the whole expression
      {"2 = 3 OR 1", "0", "1"},  // old ranked OR above =; now as in program expressions
      {"0x10 + 1", "1", "17"},  // old read the x of 0x10 as a multiplication
      {"b'0101' + 1", "b'0101'+1", "6"},  // old did not read binary numbers
      {"3 <> 4", "0", "1"},  // old knew no <>, <=, >=
      {"10 MOD 3", "10mod3", "1"},  // old knew no MOD, << or >>
      {"1 << 4", "1", "16"},
      {"NOT 0", "not0", "-1"},  // old knew no NOT
  };
  for (const Difference& c : cases) EXPECT_EQ(Folded(c.input), c.now) << c.input << " (was " << c.old << ")";
}

TEST(CompileTimeValue, ExactNumbersAndFunctions) {
  const Case cases[] = {
      {"2+3*4", "14"}, {"(1+2)*3", "9"}, {"5 / 2.5", "2"}, {"1/4", "0.25"}, {"-5", "-5"},
      {"--5", "5"}, {"2^3", "8"}, {"2^3^2", "64"}, {"2^-1", "0.5"}, {"-2^2", "4"}, {"4+-1", "3"}, {"100000*100000", "10000000000"}, {"INT(2.7)", "2"},
      {"int(-2.5)", "-3"}, {"abs(0-7)", "7"}, {"SGN(-3)", "-1"}, {"int(4 * 12500 + 0.5)", "50000"},
      {"INT(.5 * 2500 + 0.5)", "1250"}, {"200 / 4 * 4", "200"}, {"3 = 3", "1"}, {"6 AND 3", "2"},
      {"12 and 10", "8"}, {"6 Or 1 Or 8", "15"}, {"5 xor 3", "6"}, {"(2)*(3)", "6"},
      {std::string(256, '(') + "2+3" + std::string(256, ')'), "5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.input), c.result) << c.input;
}

TEST(CompileTimeValue, SaysWhyATextHasNoValue) {
  const Case cases[] = {
      {"1/3", "refused: the result 1/3 has no exact decimal form (INT(...) gives its whole part)"},
      {"7/0", "refused: division by zero"},
      {"2.5 AND 3", "refused: AND of a number with a fraction"},
      {"2^1000", "refused: the result does not fit in 64 bits"},
      {"3x4", "not constant: no operator before x4"},
      {"200*15%", "not constant: no operator before %"},
      {"A+2", "not constant: A is known only when the program runs"},
      {"PORTB.0", "not constant: PORTB is known only when the program runs"},
      {"cos(0)", "not constant: COS is no function known while compiling (INT, ABS and SGN are)"},
      {"pi*2", "not constant: pi is known only when the program runs"},
      {"16F84", "not constant: no operator before F84"},
      {"2BAND", "not constant: no operator before BAND"},
      {"(1+2", "not constant: a bracket is not closed"},
      {"1+2)", "not constant: no operator before )"},
      {"", "not constant: the expression is empty"},
      {std::string(50000, '(') + "1" + std::string(50000, ')'), "not constant: brackets nested too deeply"},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.input), c.result) << c.input;
}

}  // namespace
}  // namespace kestrel
