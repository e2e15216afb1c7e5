#include "compiler/passes.h"

namespace kestrel {

void AnalyseSubroutineUsage(CompilerState&) {}

}  // namespace kestrel
