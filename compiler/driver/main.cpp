// kestrel: the BASIC compiler's command-line program.
#include <string>
#include <vector>

#include "compiler/driver/driver.h"
#include "compiler/driver/state.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  kestrel::CompilerState state;
  return kestrel::RunCompiler(state, args);
}
