// The steps of a byte or word calculation that both of its walks take: one operation
// between two operand texts, a bit operand loaded into a temporary, a negative constant
// read in the calculation's width. The text walk (calculation.cpp) and the tree walk
// (calcemit.cpp) call them in the same order, so that they write the same lines and
// number the temporaries alike.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "compiler/driver/state.h"

namespace kestrel {

// One top-level calculation: the recursive calls for parenthesised groups share it.
struct Calc {
  Calc(CompilerState& state, std::string text) : s(state), statement(std::move(text)) {}
  CompilerState& s;
  std::string statement;
  bool failed = false;
  std::set<std::string> temps;      // temporaries made by this calculation (upper case)
  std::set<std::string> wordTemps;  // those that hold a 16-bit value
  std::set<std::string> truthTemps; // those that hold a comparison's truth (255 or 0)
};

// Reports what is wrong, quoting the statement; only the first report of a calculation
// is made.
void FailCalculation(Calc& c, const std::string& what);

// An operand is a constant or a plain name.
bool IsUsableOperand(const std::string& op);

// op ("*", "/", "@", "[", "]", "+", "-", "=", "~", "<", ">", "{", "}", "&", "|", "#" or
// "!", whose left operand is empty) between two operand texts: folded when both are
// constants and the operator folds, else compiled. The result operand; empty when the
// calculation failed.
std::string CompileOneOperation(Calc& c, char op, const std::string& left, const std::string& right);

// The bit operand "REG.n" (inverted: NOT of it) as a temporary that holds 1 or 0; empty
// when the text is no bit operand (the calculation then failed).
std::string LoadBitOperand(Calc& c, const std::string& operand, bool inverted);

// The negative of a constant in the calculation's width (-1 is 255 in a byte
// calculation, 65535 in a word one), as decimal digits.
std::string NegativeConstantText(const Calc& c, const std::string& number);

// True when the operand holds a 16-bit value of this calculation.
bool IsWordOperand(const Calc& c, const std::string& op);

}  // namespace kestrel
