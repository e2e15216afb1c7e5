// Folding of constant expressions, at compile time.
#pragma once

#include <string>

namespace kestrel {

// Folds an expression made only of numbers into one number, rewriting the text in
// place; the result begins with one blank.
void EvaluateConstant(std::string& expression);
// Rewrites a number written with an exponent (1.5E-07, 1.5D-07) without it.
void PlainNumberText(std::string& number);

}  // namespace kestrel
