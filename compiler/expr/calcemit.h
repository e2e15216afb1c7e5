// Byte and word calculations compiled from the expression tree.
//
// The walk takes the operations in the order the text walk of calculation.cpp takes
// them, so that the lines, the temporaries' numbers and the result operand are the
// same: the bracket groups first, leftmost first, each one whole; then the bit operands
// of the level, left to right; then the operators of each precedence class in turn
// (* / MOD << >>, then + -, then the comparisons, then AND OR XOR NOT), left to right.
// A NOT right after another operator is worked out just before that operator.
#pragma once

#include <functional>
#include <string>

#include "compiler/expr/calcsteps.h"

namespace kestrel {

// Compiles the expression (blanks removed, word operators as their characters) from its
// tree; on return the expression holds the result operand. The tree is first read as
// the text walk reads the text: the signs written right after + or - are joined with it
// ("A - -3" is A + 3), and a NOT at the front of an operator's right operand takes all
// of that operand ("A = NOT B + 1" is A = NOT (B + 1)). False, with nothing written, for
// a form the tree walk does not read; the text walk compiles those, all of them errors
// it reports but two: a text that does not parse (a bit beyond a word's, "A +"), a
// power, a function call or array element, a minus sign in front of a variable ("-A"),
// an &H number, a comment mark, <>, <=, >=, << or >> still in two characters; a signed
// bracketed factor after a negative number that follows + or - ("A + -6 * (+B) / C",
// valid), where the tree does not tell whether the signs stand inside the brackets,
// which decides whether the number is divided as it is wrapped; and a tree deeper than
// 1000 nodes (a chain of a thousand operators), which the text walk takes without
// recursion.
bool CompileFromTree(Calc& c, std::string& expression);

// For tests: while a sink is set, every byte and word calculation the tree walk reads is
// compiled by both walks (the text walk's lines are the ones kept) and the comparison
// of lines, temporaries, variables, messages and result is handed to the sink; a form
// the tree walk does not read is handed over with treeRead false.
struct WalkComparison {
  std::string expression;
  bool treeRead = false;
  std::string difference;  // empty when the walks agree
};
using WalkComparisonSink = std::function<void(const WalkComparison&)>;
void SetWalkComparison(WalkComparisonSink sink);
const WalkComparisonSink& CurrentWalkComparison();

}  // namespace kestrel
