// kestrel: the BASIC compiler's command-line program.
#include <string>

#include "compiler/driver/driver.h"
#include "compiler/driver/state.h"

int main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; i++) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  kestrel::CompilerState state;
  return kestrel::RunCompiler(state, tail);
}
