// Compile-time folding on any text: the expression tree is read and folded; it may
// neither read outside the text, loop, nor exhaust the stack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/expr/constant.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  kestrel::FoldCompileTime(input);
  return 0;
}
