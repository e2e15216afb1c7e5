// Variable discovery: DIM ... AS declarations, the system word variables, and the upkeep
// of the variable table (sorted by name, one entry per name).
#include "compiler/chip/variables.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The variables word arithmetic works with: operands and result of calculations, and
// those of the library's multiplication and division routines.
const char* const kSystemWordVariables[] = {"SYSCALCTEMPA", "SYSCALCTEMPB", "SYSCALCTEMPX",
                                            "SYSDIVMULTA",  "SYSDIVMULTB",  "SYSDIVMULTX"};

void AppendVariable(CompilerState& s, const std::string& name, const std::string& type) {
  s.VariableCount++;
  s.VariableNames[s.VariableCount] = name;
  s.VariableTypes[s.VariableCount] = type;
}

// Row of the first entry named exactly name, 0 when there is none.
int FindVariable(const CompilerState& s, const std::string& name) {
  for (int i = 1; i <= s.VariableCount; i++)
    if (s.VariableNames[i] == name) return i;
  return 0;
}

// A string is stored as an array of its length: 20 unless "STRING * n" says otherwise.
void DeclareStringStorage(CompilerState& s, const std::string& name, const std::string& type) {
  int length = 20;
  int star = InStr(type, "*");
  if (star > 0) length = ValInt(Mid(type, star + 1));
  InsertLine(s, "DIM " + name + "(" + IntText(length) + ")", 1);
}

void Declare(CompilerState& s, const std::string& name, const std::string& type) {
  int existing = FindVariable(s, name);
  if (existing != 0) {
    if (s.VariableTypes[existing] != type) AddError(s, "Duplicate definition for " + name);
    return;
  }
  AppendVariable(s, name, type);
  // Only a word has a high byte; a byte or a string (its array) takes no second byte.
  if (type != "WORD") return;
  s.UsesWordVariables = 1;
  AppendVariable(s, name + "_H", "");
}

// The names of "DIM a, b, c AS type": each name gets the type. A list that is not
// names separated by commas is reported, and so is an array: arrays take no AS.
bool ReadDeclaredNames(CompilerState& s, const std::string& statement, std::vector<std::string>& names) {
  if (!ReadDimList(s, statement, names)) return false;
  for (const std::string& name : names) {
    if (!Contains(name, "(")) continue;
    AddError(s, "Invalid DIM statement: " + statement + ". An array is declared without AS (its elements are bytes)");
    return false;
  }
  return true;
}

// The part of a DIM entry before an array's size: the name.
std::string EntryName(const std::string& entry) {
  const int open = InStr(entry, "(");
  return Trim(open > 0 ? Left(entry, open - 1) : entry);
}

}  // namespace

bool SplitDimList(const std::string& list, std::vector<std::string>& entries) {
  entries.clear();
  int depth = 0;
  std::string entry;
  // A blank may stand only around or inside the brackets of an array's size. An array
  // without a name ("(5)") is left to the array declaration, which reports it.
  auto take = [&]() {
    const std::string name = EntryName(entry);
    if (Trim(entry).empty() || Contains(name, " ")) return false;
    entries.push_back(Trim(entry));
    entry.clear();
    return true;
  };
  for (char ch : list) {
    if (ch == '(') depth++;
    if (ch == ')') depth--;
    if (ch == ',' && depth == 0) {
      if (!take()) return false;
      continue;
    }
    entry += ch;
  }
  return take();
}

bool ReadDimList(CompilerState& s, const std::string& statement, std::vector<std::string>& entries) {
  const int as = InStr(statement, " AS ");
  const std::string list = as > 0 ? Mid(statement, 5, as - 5) : Mid(statement, 5);
  if (SplitDimList(list, entries)) return true;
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
    if (Left(line, 4) != "DIM " || !Contains(line, " AS ")) continue;
    SetCurrentLine(s, index);
    DeleteLine(s, index);
    index--;
    if (!open.empty() && !open.back()) continue;  // the declaration of a removed block
    const int as = InStr(line, " AS ");
    const std::string type = Trim(Mid(line, as + 4));
    std::vector<std::string> names;
    if (!ReadDeclaredNames(s, line, names)) continue;
    for (const std::string& name : names) {
      if (Left(type, 6) == "STRING") {
        DeclareStringStorage(s, name, type);
        index++;  // the inserted line pushed the next line down by one
      }
      Declare(s, name, type);
    }
  } while (index < s.ProgramLineCount);

  if (s.UsesWordVariables == 1) {
    for (const char* name : kSystemWordVariables) {
      AppendVariable(s, name, "WORD");
      AppendVariable(s, std::string(name) + "_H", "");
    }
  }
}

void SortVariables(CompilerState& s) {
  if (s.VariableCount <= 0) return;
  // A stable sort on the upper-cased names: names equal apart from case keep their
  // order, as with exchanging neighbours until none is out of order.
  std::vector<int> order(s.VariableCount);
  std::iota(order.begin(), order.end(), 1);
  std::vector<std::string> keys(s.VariableCount + 1);
  for (int i = 1; i <= s.VariableCount; i++) keys[i] = UCase(s.VariableNames[i]);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<std::string> names, types;
  for (int row : order) {
    names.push_back(s.VariableNames[row]);
    types.push_back(s.VariableTypes[row]);
  }

  // Merge neighbours equal apart from case: the later spelling stays and inherits a
  // type that it lacks. One pass that keeps the survivors in place.
  int kept = 0;
  for (int i = 1; i <= s.VariableCount; i++) {
    if (kept > 0 && keys[order[kept - 1]] == keys[order[i - 1]]) {
      if (types[i - 1].empty()) types[i - 1] = s.VariableTypes[kept];
    } else {
      kept++;
      order[kept - 1] = order[i - 1];
    }
    s.VariableNames[kept] = names[i - 1];
    s.VariableTypes[kept] = types[i - 1];
  }
  for (int i = kept + 1; i <= s.VariableCount; i++) {
    s.VariableNames[i].clear();
    s.VariableTypes[i].clear();
  }
  s.VariableCount = kept;
}

void CheckVariableRoom(CompilerState& s) {
  if (s.MemoryMap.StoredSize() == 0) return;  // no chip model: already reported
  const int missing = s.VariableCount - s.FreeRamCount;
  if (missing <= 0) return;
  AddError(s, "Not enough RAM for all variables: " + IntText(missing) + " byte" +
                  (missing == 1 ? "" : "s") + " missing");
}

}  // namespace kestrel
