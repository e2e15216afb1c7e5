#include "compiler/passes.h"

namespace kestrel {

void SetSubroutineParameters(CompilerState&) {}

}  // namespace kestrel
