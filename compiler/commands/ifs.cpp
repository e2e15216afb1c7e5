#include "compiler/passes.h"

namespace kestrel {

void CompileIfs(CompilerState&) {}

}  // namespace kestrel
