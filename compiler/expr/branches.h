// Conditions compiled straight to branches: comparisons of bytes and words as a
// subtraction and a skip, bits as btfsc/btfss, AND, OR and NOT as jumps (short-circuit),
// with no 0/255 value built and no comparison routine called. Used when optimising.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// True when the condition (word or character operators, any case) is made only of
// comparisons of byte and word variables and whole constants (not two constants, and
// not one whose result is known while compiling), bits of byte and word variables
// (alone or compared with 0 or 1), and AND, OR and NOT of those; NOT only over parts
// whose value is 0 or 255 (a bit is 0 or 1, and NOT 1 is not zero).
bool CompilesAsBranches(const CompilerState& s, const std::string& condition);

// The code that jumps to the label `target` when the condition is true (jumpWhenTrue)
// or false, and runs on after it otherwise. Only for a condition CompilesAsBranches
// accepts; its own labels are named after the target.
std::vector<std::string> BranchCode(CompilerState& s, const std::string& condition, bool jumpWhenTrue,
                                    const std::string& target);

}  // namespace kestrel
