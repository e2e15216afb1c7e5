// Tests on operand texts: constant or not, value and bytes, variable type,
// calculation or not. (WholeWordMatch lives with the text helpers.)
#pragma once

#include <string>

#include "compiler/driver/state.h"
#include "compiler/driver/text.h"
#include "compiler/expr/tree.h"

namespace kestrel {

// A decimal number that reads back unchanged ("5", "1.5", ".5"; not "05"), or a text
// holding "0x" or "b'"; never one holding an operator after a leading "-".
bool IsConstant(const std::string& text);
// The value of a constant: hexadecimal after "0X", decimal, or binary between "B'"
// and the next "'".
double ConstantValue(const std::string& text);
// part 0 the low byte, 1 the high byte: for a variable its name or name + "_H", for a
// constant the byte's value in decimal.
std::string OperandByte(const std::string& text, int part);
// A byte constant as an instruction's literal: as written when it is a whole number,
// else rounded as OperandByte rounds (gpasm takes no "2.5").
std::string ByteLiteral(const std::string& constant);
// The declared type of a variable (exact name), "BYTE" when absent or empty.
std::string VariableType(const CompilerState& s, const std::string& name);
// The type of a variable's value from the variable table: BYTE, WORD, and INTEGER,
// LONG and BIT when a declaration gives them; a name not declared is a byte.
ValueType OperandType(const CompilerState& s, const std::string& name);
// What the expression parser needs of the program's names: their types and which are
// arrays.
NameFacts NameFactsOf(const CompilerState& s);
// True when the expression is worked out in 16 bits: its tree holds a word (a word
// variable, a bit of one, a word function's result) or a constant above 255. A text that
// is no expression is judged by its words and numbers (the calculation compiler then
// reports it).
bool IsSixteenBitCalculation(const CompilerState& s, const std::string& expression);
// True when some operand of the expression is a constant above 255, which a byte
// calculation cannot hold: such a comparison or calculation is done in 16 bits.
bool HasWideConstant(const std::string& expression);
// The byte of NAME that holds its bit n (0 to 31): NAME for bits 0 to 7, NAME_H for 8
// to 15, NAME_U for 16 to 23 and NAME_E for 24 to 31 (the bytes of a LONG); n becomes
// the bit's number in that byte.
std::string BitByteName(const std::string& name, int& n);
// "REG.n", bit n (0 to 15, or to 31 of a LONG) of a register or variable with a plain
// name: reg becomes the register that holds the bit (see BitByteName) and bit its
// number there (0 to 7). False, with reg and bit unchanged, for any other text.
bool SplitBitOperand(const CompilerState& s, const std::string& text, std::string& reg, std::string& bit);
// True when the text holds an arithmetic or bit operator, or one of the words AND, OR,
// NOT, XOR anywhere (also inside a longer word).
bool IsCalculation(const std::string& text);

}  // namespace kestrel
