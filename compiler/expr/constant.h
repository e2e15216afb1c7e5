// Compile-time values: one evaluator for #DEFINE values, #SCRIPT values and
// conditions, and array sizes.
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

}  // namespace kestrel
