#include "compiler/passes.h"

namespace kestrel {

void RunScripts(CompilerState&) {}

}  // namespace kestrel
