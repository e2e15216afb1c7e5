// The whole compiler on one source text: the input is written as prog.bas in the
// scratch folder and compiled by the same passes the kestrel program runs, with the
// console going nowhere. The data folder (library, lowlevel.dat) is the source tree's.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "compiler/driver/driver.h"
#include "compiler/driver/state.h"
#include "compiler/driver/text.h"
#include "fuzz/fuzz_support.h"

namespace {

std::ostream& NullStream() {
  static std::ostream sink(nullptr);
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = fuzz::ScratchDir();
  const std::string source = dir + "/prog.bas";
  fuzz::WriteBytes(source, reinterpret_cast<const char*>(data), size);

  kestrel::CompilerState s;
  s.console = kestrel::Console(NullStream(), false);
  s.CompilerDir = dir;
  s.ErrorLogDir = dir;
  s.DataDir = KESTREL_DATA_DIR;
  s.SourceFile = kestrel::UCase(source);
  s.SourcePath = source;
  s.SourceDir = dir;
  s.OutputFile = kestrel::UCase(dir + "/prog.asm");
  s.OutputPath = dir + "/prog.asm";
  kestrel::CompileProgram(s);
  return 0;
}
