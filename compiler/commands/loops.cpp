#include "compiler/passes.h"

namespace kestrel {

void CompileForLoops(CompilerState&) {}
void CompileDoLoops(CompilerState&) {}

}  // namespace kestrel
