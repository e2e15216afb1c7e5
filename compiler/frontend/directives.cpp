#include "compiler/passes.h"

namespace kestrel {

void ReadDirectives(CompilerState&) {}

}  // namespace kestrel
