// A look-up shared by the small tables whose records carry a name (constants, arrays).
#pragma once

#include <string>

#include "compiler/driver/text.h"

namespace kestrel {

// The number (from 1) of the first record named name, in exactly that case or in any;
// 0 when there is none.
template <typename Records>
int FirstRowNamed(const Records& records, const std::string& name, bool anyCase) {
  int row = 0;
  for (const auto& record : records) {
    row++;
    if (anyCase ? EqualsNoCase(record.name, name) : record.name == name) return row;
  }
  return 0;
}

}  // namespace kestrel
