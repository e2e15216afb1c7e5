#include "compiler/passes.h"

namespace kestrel {

void ReplaceDefines(CompilerState&) {}
void SplitLines(CompilerState&) {}

}  // namespace kestrel
