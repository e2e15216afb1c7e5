#include "compiler/passes.h"

namespace kestrel {

void CalculateConfig(CompilerState&) {}

}  // namespace kestrel
