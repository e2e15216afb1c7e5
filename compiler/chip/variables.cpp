// Variable discovery: DIM ... AS declarations, the system word variables, and the upkeep
// of the variable table (sorted by name, one entry per name).
#include "compiler/chip/variables.h"

#include <cctype>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The variables word arithmetic works with: operands and result of calculations, and
// those of the library's multiplication and division routines.
const char* const kSystemWordVariables[] = {"SYSCALCTEMPA", "SYSCALCTEMPB", "SYSCALCTEMPX",
                                            "SYSDIVMULTA",  "SYSDIVMULTB",  "SYSDIVMULTX"};

// A string is stored as an array of its length: 20 unless "STRING * n" says otherwise.
void DeclareStringStorage(CompilerState& s, const std::string& name, const std::string& type) {
  int length = 20;
  int star = InStr(type, "*");
  if (star > 0) length = ValInt(Mid(type, star + 1));
  InsertLine(s, "DIM " + name + "(" + IntText(length) + ")", 1);
}

// The working registers of 16-bit calculations, words with their _H partners.
void AppendSystemWords(CompilerState& s) {
  for (const char* name : kSystemWordVariables) {
    s.Variables.Append(name, VariableKind::Word);
    s.Variables.Append(std::string(name) + "_H");
  }
}


void Declare(CompilerState& s, const std::string& name, const std::string& type) {
  const VarType declared = VarType::Parse(type);
  switch (s.Variables.Declare(name, declared)) {
    case VariableTable::Declared::Clash: AddError(s, "Duplicate definition for " + name); break;
    case VariableTable::Declared::Added:
      if (!HigherByteSuffixes(declared).empty()) s.UsesWordVariables = 1;
      break;
    case VariableTable::Declared::Present: break;
  }
}

// The types a DIM ... AS may name.
bool IsKnownType(const std::string& type) {
  return type == "BYTE" || type == "WORD" || type == "INTEGER" || type == "LONG" || Left(type, 6) == "STRING";
}

// The names of "DIM a, b, c AS type": each name gets the type. A list that is not
// names separated by commas is reported. Arrays ("BUF(8)") go to arrays: the array
// pass declares them and checks their type.
bool ReadDeclaredNames(CompilerState& s, const std::string& statement, const Statement& record,
                       std::vector<std::string>& names, std::vector<std::string>& arrays) {
  std::vector<std::string> entries;
  if (!ReadDimList(s, statement, record, entries)) return false;
  for (const std::string& entry : entries) (Contains(entry, "(") ? arrays : names).push_back(entry);
  return true;
}

// "DIM a(n), b(m) AS type", the arrays of a declaration, left in the program for the
// array pass.
std::string ArrayDeclaration(const std::vector<std::string>& arrays, const std::string& type) {
  std::string line = "DIM ";
  for (size_t i = 0; i < arrays.size(); i++) line += (i ? ", " : "") + arrays[i];
  return line + " AS " + type;
}

}  // namespace

bool ReadDimList(CompilerState& s, const std::string& statement, const Statement& record,
                 std::vector<std::string>& entries) {
  if (DimEntries(record, ReadDimParts(record).list, entries)) return true;
  AddError(s, "Invalid DIM statement: " + statement + ". It takes a name, or names separated by commas");
  return false;
}

void FindDeclaredVariables(CompilerState& s) {
  std::vector<char> open;  // whether each #IFDEF block around the line stays
  int index = 0;
  do {
    index++;
    const std::string line = s.ProgramLines.Get(index);
    if (IsIfdefLine(line)) open.push_back((open.empty() || open.back()) && IfdefBlockStays(s, line));
    if (IsEndifLine(line) && !open.empty()) open.pop_back();
    // A declaration as loading writes it, its words in capitals (DIM X AS WORD).
    const Statement& record = s.ProgramLines.StatementAt(index);
    const int as = record.kind == StatementKind::Dim && record.tokens[0].text == "DIM" ? record.WordAt("AS") : -1;
    if (as < 0 || record.tokens[as].text != "AS") continue;
    const size_t typeAt = record.tokens[as].End();
    const Statement declaration = record;  // the line's record goes with it
    SetCurrentLine(s, index);
    DeleteLine(s, index);
    index--;
    if (!open.empty() && !open.back()) continue;  // the declaration of a removed block
    const std::string type = UCase(Trim(line.substr(typeAt)));
    if (!IsKnownType(type)) {
      AddError(s, "Unknown type " + type + " in DIM statement: " + line +
                      ". The types are BYTE, WORD, INTEGER, LONG and STRING");
      continue;
    }
    std::vector<std::string> names, arrays;
    if (!ReadDeclaredNames(s, line, declaration, names, arrays)) continue;
    if (!arrays.empty()) {
      InsertLine(s, ArrayDeclaration(arrays, type), index + 1);
      index++;  // the array pass reads that line; this one goes on after it
    }
    for (const std::string& name : names) {
      if (Left(type, 6) == "STRING") {
        DeclareStringStorage(s, name, type);
        index++;  // the inserted line pushed the next line down by one
      }
      Declare(s, name, type);
      if (IsLibraryFile(s, s.CurrentOrigin.file)) s.LibraryVariables.insert(UCase(name));
    }
  } while (index < s.ProgramLineCount);

  if (s.UsesWordVariables == 1) AppendSystemWords(s);
}

void DeclareVariable(CompilerState& s, const std::string& name, const std::string& type) { Declare(s, name, type); }

void DeclareLateVariable(CompilerState& s, const std::string& name, const std::string& type) {
  const bool first = s.UsesWordVariables != 1;
  Declare(s, name, type);
  if (first && s.UsesWordVariables == 1) AppendSystemWords(s);
}

void DeclareLateWord(CompilerState& s, const std::string& name) { DeclareLateVariable(s, name, "WORD"); }

int FindVariableRow(const CompilerState& s, const std::string& name, bool anyCase) {
  return anyCase ? s.Variables.FindNoCase(name) : s.Variables.Find(name);
}

void SortVariables(CompilerState& s) { s.Variables.Sort(); }

std::vector<std::string> LineWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (size_t at = 0; at <= line.size(); at++) {
    const char ch = at < line.size() ? line[at] : ' ';
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') {
      word += ch;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  return words;
}

bool NamesWideVariable(const CompilerState& s, const std::string& line) {
  if (!s.Variables.HasWideVariables()) return false;
  for (const std::string& word : LineWords(line))
    if (s.Variables.DeclaredWideKind(word) != VariableKind::Untyped) return true;
  return false;
}

void CheckVariableRoom(CompilerState& s) {
  if (s.MemoryMap.StoredSize() == 0) return;  // no chip model: already reported
  const int missing = s.Variables.Count() - s.FreeRamCount;
  if (missing <= 0) return;
  AddError(s, "Not enough RAM for all variables: " + IntText(missing) + " byte" +
                  (missing == 1 ? "" : "s") + " missing");
}

}  // namespace kestrel
