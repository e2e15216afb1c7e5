// Variable discovery: DIM ... AS declarations, the system word variables, and the upkeep
// of the variable table (sorted by name, one entry per name).
#include "compiler/chip/variables.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

std::vector<std::string> HigherByteSuffixes(const std::string& type) {
  if (type == "WORD" || type == "INTEGER") return {"_H"};
  if (type == "LONG") return {"_H", "_U", "_E"};
  return {};
}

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

// The working registers of 16-bit calculations, words with their _H partners.
void AppendSystemWords(CompilerState& s) {
  for (const char* name : kSystemWordVariables) {
    AppendVariable(s, name, "WORD");
    AppendVariable(s, std::string(name) + "_H", "");
  }
}


void Declare(CompilerState& s, const std::string& name, const std::string& type) {
  int existing = FindVariable(s, name);
  if (existing != 0) {
    if (s.VariableTypes[existing] != type) AddError(s, "Duplicate definition for " + name);
    return;
  }
  AppendVariable(s, name, type);
  if (type == "INTEGER" || type == "LONG") s.WideVariableTypes[UCase(name)] = type;
  const std::vector<std::string> higher = HigherByteSuffixes(type);
  if (higher.empty()) return;
  s.UsesWordVariables = 1;
  for (const std::string& suffix : higher) AppendVariable(s, name + suffix, "");
}

// The types a DIM ... AS may name.
bool IsKnownType(const std::string& type) {
  return type == "BYTE" || type == "WORD" || type == "INTEGER" || type == "LONG" || Left(type, 6) == "STRING";
}

// The names of "DIM a, b, c AS type": each name gets the type. A list that is not
// names separated by commas is reported. Arrays ("BUF(8)") go to arrays: the array
// pass declares them and checks their type.
bool ReadDeclaredNames(CompilerState& s, const std::string& statement, std::vector<std::string>& names,
                       std::vector<std::string>& arrays) {
  std::vector<std::string> entries;
  if (!ReadDimList(s, statement, entries)) return false;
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
    // A declaration as loading writes it, its words in capitals (DIM X AS WORD).
    const Statement& record = s.ProgramLines.StatementAt(index);
    const int as = record.kind == StatementKind::Dim && record.tokens[0].text == "DIM" ? record.WordAt("AS") : -1;
    if (as < 0 || record.tokens[as].text != "AS") continue;
    const size_t typeAt = record.tokens[as].End();  // the record goes with its line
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
    if (!ReadDeclaredNames(s, line, names, arrays)) continue;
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

namespace {

// Rows 1 to the returned number are as SortVariables left them, sorted.
int KnownSortedRows(const CompilerState& s) {
  return std::max(0, std::min(s.VariableNames.UnchangedRows(), s.VariableCount));
}

// The number of leading rows whose names ascend strictly apart from case, given that
// the first `from` do: all of them when the table is sorted with one entry per name.
int SortedRows(const CompilerState& s, int from) {
  const std::string* previous = &s.VariableNames[from];
  int rows = from;
  for (; rows < s.VariableCount; rows++) {
    const std::string* next = &s.VariableNames[rows + 1];
    if (CompareNoCase(*previous, *next) >= 0) break;
    previous = next;
  }
  return rows;
}

// Rows after the sorted ones that are cheaper to put into place one by one than to sort
// the whole table again; a pass that registers a few names per statement appends this many.
constexpr int kFewAppendedRows = 32;

// The sort and merge of SortVariables when rows 1..sorted are in order already: the
// rows after them go into place one by one, in their sorted order, each merging into an
// entry of the same name as the sort's merge would.
void PlaceAppendedRows(CompilerState& s, int sorted) {
  struct Row {
    std::string name, type;
  };
  std::vector<Row> appended;
  for (int i = sorted + 1; i <= s.VariableCount; i++) {
    appended.push_back({std::move(s.VariableNames[i]), std::move(s.VariableTypes[i])});
    s.VariableNames[i].clear();
    s.VariableTypes[i].clear();
  }
  std::stable_sort(appended.begin(), appended.end(),
                   [](const Row& a, const Row& b) { return CompareNoCase(a.name, b.name) < 0; });
  int count = sorted;
  for (Row& row : appended) {
    int at = 1, end = count + 1;  // the first row whose name is not below row's
    while (at < end) {
      const int mid = (at + end) / 2;
      if (CompareNoCase(s.VariableNames[mid], row.name) < 0) at = mid + 1;
      else end = mid;
    }
    if (at <= count && EqualsNoCase(s.VariableNames[at], row.name)) {
      s.VariableNames[at] = std::move(row.name);
      if (!row.type.empty()) s.VariableTypes[at] = std::move(row.type);
      continue;
    }
    for (int i = count; i >= at; i--) {
      s.VariableNames[i + 1] = std::move(s.VariableNames[i]);
      s.VariableTypes[i + 1] = std::move(s.VariableTypes[i]);
    }
    s.VariableNames[at] = std::move(row.name);
    s.VariableTypes[at] = std::move(row.type);
    count++;
  }
  s.VariableCount = count;
}

// The sort and merge in full.
void SortAllRows(CompilerState& s) {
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

}  // namespace

int FindVariableRow(const CompilerState& s, const std::string& name, bool anyCase) {
  // The sorted rows have one entry per name apart from case: a binary search finds it.
  const int sorted = KnownSortedRows(s);
  int at = 1, end = sorted + 1;
  while (at < end) {
    const int mid = (at + end) / 2;
    if (CompareNoCase(s.VariableNames[mid], name) < 0) at = mid + 1;
    else end = mid;
  }
  if (at <= sorted && EqualsNoCase(s.VariableNames[at], name) && (anyCase || s.VariableNames[at] == name))
    return at;
  for (int i = sorted + 1; i <= s.VariableCount; i++) {
    const std::string& entry = s.VariableNames[i];
    if (anyCase ? EqualsNoCase(entry, name) : entry == name) return i;
  }
  return 0;
}

void SortVariables(CompilerState& s) {
  if (s.VariableCount <= 0) return;
  // Passes sort the table after each statement: mostly it is sorted already, or holds
  // a few new names at its end, and the rows that nothing changed since the last sort
  // need no look.
  const int sorted = SortedRows(s, std::max(1, KnownSortedRows(s)));
  if (sorted == s.VariableCount) {
  } else if (s.VariableCount - sorted <= kFewAppendedRows) {
    PlaceAppendedRows(s, sorted);
  } else {
    SortAllRows(s);
  }
  s.VariableNames.MarkUnchanged(s.VariableCount);
}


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
  if (s.WideVariableTypes.empty()) return false;
  for (const std::string& word : LineWords(line))
    if (s.WideVariableTypes.count(UCase(word))) return true;
  return false;
}

void CheckVariableRoom(CompilerState& s) {
  if (s.MemoryMap.StoredSize() == 0) return;  // no chip model: already reported
  const int missing = s.VariableCount - s.FreeRamCount;
  if (missing <= 0) return;
  AddError(s, "Not enough RAM for all variables: " + IntText(missing) + " byte" +
                  (missing == 1 ? "" : "s") + " missing");
}

}  // namespace kestrel
