#include "compiler/passes.h"

namespace kestrel {

void FindSourceFiles(CompilerState&) {}

}  // namespace kestrel
