#include "compiler/expr/instructions.h"

namespace kestrel {

void MarkAsmInstruction(CompilerState&, std::string&) {}

}  // namespace kestrel
