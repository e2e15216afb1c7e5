// Assembling the output with gpasm (--hex), its messages told at the BASIC lines.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// One message of gpasm: "prog.asm:41:Warning[202] Argument out of range ...".
struct AssemblerMessage {
  int line = 0;          // line of the assembler file
  std::string kind;      // "Error", "Warning" or "Message"
  std::string text;      // the message, without its number
};

// The messages in gpasm's output; lines of another form are left out.
std::vector<AssemblerMessage> ReadAssemblerMessages(const std::string& output);

// gpasm as KESTREL_GPASM names it, else as found on PATH; empty when there is none.
std::string GpasmProgram();

// The .hex file beside the assembler file: its name with .hex for its extension.
std::string HexFilePath(const std::string& asmPath);

// Assembles the written output file with gpasm into HexFilePath (setting HexPath).
// gpasm's errors and warnings become the compiler's, at the statement their assembler
// line comes from; an error when gpasm is not installed or fails without a message.
void AssembleHexFile(CompilerState& s);

}  // namespace kestrel
