#include "compiler/passes.h"

namespace kestrel {

void AddBankSelection(CompilerState&) {}

}  // namespace kestrel
