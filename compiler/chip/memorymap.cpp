#include "compiler/passes.h"

namespace kestrel {

void BuildMemoryMap(CompilerState&) {}

}  // namespace kestrel
