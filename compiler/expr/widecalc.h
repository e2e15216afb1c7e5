// Calculations that involve a signed 16-bit INTEGER or an unsigned 32-bit LONG: the
// expression tree is compiled byte by byte, with the carry carried from byte to byte,
// in instructions that both the classic and the enhanced mid-range core have.
//
// The width of such a calculation: LONG when the destination or any variable is a
// LONG, or a constant is beyond 65535 (or below -65535); otherwise INTEGER. An INTEGER operand
// is sign-extended to the width, every other operand zero-extended.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/expr/tree.h"

namespace kestrel {

// The library routine that multiplies (Op::Multiply) or divides (Op::Divide and
// Op::Modulo, the remainder) in the width: SysMultSub16 or SysMultSub32, SysDivSubInt
// (signed) or SysDivSub32.
std::string WideRoutine(Op op, ValueType width);

// The width of the calculations of a program line that names an INTEGER or a LONG, as
// the usage analysis reads it: LONG when it names a LONG or holds a constant beyond 16
// bits, else INTEGER.
ValueType WideLineWidth(const CompilerState& s, const std::string& line);

// True when the destination or a variable of the expression is an INTEGER or a LONG
// (a destination of "" is none: a condition).
bool IsWideCalculation(const CompilerState& s, const std::string& destination, const std::string& expression);

// "destination = expression" as instructions; a calculation that cannot be compiled is
// reported, naming the statement, and gives no lines.
std::vector<std::string> CompileWideAssignment(CompilerState& s, const std::string& destination,
                                               const std::string& expression, const std::string& statement);

// The lines of a condition after which the next line runs only when the condition is
// true (senseTrue) or false. Comparisons of INTEGER values are signed, of LONG values
// 32 bits wide.
std::vector<std::string> CompileWideCondition(CompilerState& s, const std::string& condition, bool senseTrue);

// "REG.n = value" with an INTEGER or LONG value (target is "REG,n" of the byte that
// holds the bit): the bit is set when the value is not 0, else cleared, and written once.
// A bit target ("REG,bit") that is STATUS's zero flag. Setting it from a test of that same
// flag by two guarded bsf/bcf would read the flag the first write has changed.
bool IsZeroFlagTarget(const std::string& target);
// The lines that leave the zero flag set when the value tested is true: after the value's
// test, skipIfFalse skips the next line when it is false. W is changed.
std::vector<std::string> ZeroFlagFromTest(const std::string& skipIfFalse);

std::vector<std::string> CompileWideBitAssignment(CompilerState& s, const std::string& target,
                                                  const std::string& expression);

// "NumberToText value" with an INTEGER or LONG value: the value is put into the working
// registers and SysIntToText ("-" first for a negative value) or SysLongToText writes
// its digits into NumberText. Run before the usage analysis, which then includes them.
void RouteWideNumberText(CompilerState& s);

}  // namespace kestrel
