#include "compiler/passes.h"

namespace kestrel {

void AddDelayRoutines(CompilerState&) {}
void CompileWaits(CompilerState&) {}

}  // namespace kestrel
