// Folding of constant expressions, at compile time.
#pragma once

#include <string>

namespace kestrel {

// The value of an expression worked out while compiling (a #DEFINE value, a #SCRIPT
// value or comparison operand, an array size): numbers, brackets, the operators of
// expressions and INT, ABS and SGN, in exact arithmetic (see tree.h).
struct CompileTimeValue {
  enum class Kind {
    Folded,       // text holds the value in decimal digits ("50", "-3", "2.5")
    NotConstant,  // the text names something, or is no expression; reason says what
    Refused,      // a constant expression that has no value: reason says why
  };
  Kind kind = Kind::NotConstant;
  std::string text;
  std::string reason;
};
CompileTimeValue FoldCompileTime(const std::string& expression);

// Folds an expression made only of numbers into one number, rewriting the text in
// place; the result begins with one blank.
void EvaluateConstant(std::string& expression);
// Rewrites a number written with an exponent (1.5E-07, 1.5D-07) without it.
void PlainNumberText(std::string& number);

}  // namespace kestrel
