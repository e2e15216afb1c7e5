#include "compiler/passes.h"

namespace kestrel {

void CompileFunctions(CompilerState&) {}

}  // namespace kestrel
