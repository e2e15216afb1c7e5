#include "compiler/passes.h"

namespace kestrel {

void RemoveIfdefs(CompilerState&) {}

}  // namespace kestrel
