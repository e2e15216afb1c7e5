// A SELECT CASE whose every CASE gives one byte variable a constant becomes a lookup
// table of retlw lines when optimising (see selecttable.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// A whole constant from 0 to 255 written as a number (decimal, 0x or b'...'), or nothing.
std::optional<int> ByteConstant(const std::string& text);

// The lines that stand for the CASE lines of a SELECT (body: the lines after SELECT CASE
// up to, not including, its END SELECT) as a table read, or nothing when the block is not
// of that kind or a table would not be shorter. selector is a byte variable the lines may
// read more than once; number is the SELECT's label number. The selector and the variable
// the CASEs give a value are declared.
std::optional<std::vector<std::string>> SelectAsTable(CompilerState& s, const std::string& selector,
                                                      const std::vector<std::string>& body, int number);

}  // namespace kestrel
