#include "compiler/passes.h"

namespace kestrel {

void LoadSourceFiles(CompilerState&) {}

}  // namespace kestrel
