#include "compiler/expr/constant.h"

namespace kestrel {

void EvaluateConstant(std::string&) {}
void PlainNumberText(std::string&) {}

}  // namespace kestrel
