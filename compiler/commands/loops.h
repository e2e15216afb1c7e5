// FOR loops, shared by the FOR pass and the subroutine usage analysis.
#pragma once

#include <string>

namespace kestrel {

struct Statement;  // compiler/frontend/statements.h

// The IF line that NEXT becomes for a FOR line ("IF I < 300 THEN", "IF D > 1 THEN" for
// a loop that counts down) from the FOR line's record; empty when the line has no "="
// or no "TO". The usage
// analysis reads it to know which comparison routine the loop calls.
std::string ForLoopTest(const Statement& forLine);

}  // namespace kestrel
