// Constant folding on any text: EvaluateConstant rewrites the expression in place and
// PlainNumberText removes exponents; neither may read outside the text or loop.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/expr/constant.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string expression = input;
  kestrel::EvaluateConstant(expression);
  std::string number = input;
  kestrel::PlainNumberText(number);
  return 0;
}
