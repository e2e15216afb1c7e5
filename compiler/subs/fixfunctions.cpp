#include "compiler/passes.h"

namespace kestrel {

void FixFunctionCalls(CompilerState&) {}

}  // namespace kestrel
