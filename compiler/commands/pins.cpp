#include "compiler/passes.h"

namespace kestrel {

void CompilePots(CompilerState&) {}
void CompileDirs(CompilerState&) {}
void CompilePulseOuts(CompilerState&) {}
void CompileSets(CompilerState&) {}
void CompileRotates(CompilerState&) {}

}  // namespace kestrel
