// Small instruction lists for the tests of the passes that rewrite them: one entry a
// line, and the list printed back as its labels and instructions.
#pragma once

#include <sstream>
#include <string>

#include "compiler/backend/instructions.h"
#include "compiler/driver/writer.h"

namespace bench {

// One entry a line, each banksel bankBits words; a line starting with '!' comes from
// source file libraryFile (the library), the others from file 1.
inline kestrel::InstructionList ListOf(const std::string& lines, int libraryFile, int bankBits) {
  kestrel::InstructionList list;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    kestrel::LineOrigin origin{1, 1};
    if (!line.empty() && line[0] == '!') {
      origin.file = libraryFile;
      line = line.substr(1);
    }
    list.push_back(kestrel::ReadInstruction(kestrel::FormatOutputLine(line), origin, bankBits));
  }
  return list;
}

// The list as lines of code: labels and instructions, comments left out.
inline std::string CodeOf(const kestrel::InstructionList& list) {
  std::string text;
  for (const kestrel::Instruction& e : list) {
    if (e.kind == kestrel::EntryKind::Label) text += e.label + "\n";
    else if (e.kind == kestrel::EntryKind::Instruction || e.kind == kestrel::EntryKind::Directive)
      text += " " + e.mnemonic + (e.operands.empty() ? "" : " " + e.operands) + "\n";
  }
  return text;
}

}  // namespace bench
