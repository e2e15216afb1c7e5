#include "compiler/passes.h"

namespace kestrel {

void CompileAssignments(CompilerState&) {}

}  // namespace kestrel
