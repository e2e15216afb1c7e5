// The chip header reader: the input is the header P16F84.inc in the MPASM folder of
// the compiler folder, the first place BuildMemoryMap looks. Whatever follows a line
// "%%LKR" becomes the chip's linker script beside it (LKR/16f84.lkr).
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "compiler/driver/state.h"
#include "compiler/passes.h"
#include "fuzz/fuzz_support.h"

namespace {

std::ostream& NullStream() {
  static std::ostream sink(nullptr);
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = fuzz::ScratchDir();
  std::string header, script;
  fuzz::SplitAtMarker(std::string(reinterpret_cast<const char*>(data), size), "%%LKR", header, script);
  fuzz::WriteBytes(dir + "/MPASM/P16F84.inc", header.data(), header.size());
  fuzz::WriteBytes(dir + "/MPASM/LKR/16f84.lkr", script.data(), script.size());

  kestrel::CompilerState s;
  s.console = kestrel::Console(NullStream(), false);
  s.CompilerDir = dir;
  s.DataDir = dir;
  s.ChipName = "16F84";
  s.ChipMHz = 4;
  kestrel::BuildMemoryMap(s);
  return 0;
}
