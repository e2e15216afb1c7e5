// Arrays: reserving RAM for DIM'd arrays, and turning element references into
// indirect accesses through FSR and INDF.
#include "compiler/commands/arrays.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "compiler/chip/indirect.h"
#include "compiler/chip/variables.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/constant.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/blocks.h"
#include "compiler/passes.h"

namespace kestrel {

int FindArray(const CompilerState& s, const std::string& name) {
  for (int r = 1; r <= s.ArrayCount; r++)
    if (s.ArrayTable(r, 1) == name) return r;
  return 0;
}

std::string ArrayHandlerName(const std::string& name) { return "Sys" + name + "Handler"; }

void AddVariableOnce(CompilerState& s, const std::string& name) {
  if (FindVariableRow(s, name, true) > 0) return;
  s.VariableCount++;
  s.VariableNames[s.VariableCount] = name;
  s.VariableTypes[s.VariableCount] = "";
}

namespace {

// ---- CreateArrays ------------------------------------------------------------------------

// The numbers n of the "%STRINGn%" markers in a line.
std::vector<int> StringMarkers(const std::string& line) {
  std::vector<int> numbers;
  int at = InStr(line, "%STRING");
  while (at > 0) {
    numbers.push_back(ValInt(Mid(line, at + 7)));
    at = InStr(line, "%STRING", at + 7);
  }
  return numbers;
}

// A string constant outside an assignment is handed to a subroutine through the system
// array, which must exist and hold the longest such constant with its length byte.
void DeclareSystemParameterArray(CompilerState& s) {
  bool needed = false;
  int size = kSystemParameterArraySize;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string& line = s.ProgramLines[i];
    if (!Contains(line, "%STRING") || Contains(line, "=")) continue;
    needed = true;
    // Only markers of the string table count: a program can spell "%STRING9999999%"
    // itself, and reading that entry would grow the table to its number.
    for (int n : StringMarkers(line))
      if (n >= 1 && n <= s.StringCount) size = std::max(size, static_cast<int>(s.StringTable[n].size()) + 1);
  }
  if (needed)
    InsertLine(s, "DIM " + std::string(kSystemParameterArray) + "(" + IntText(size) + ")", 1);
}

// The size written after the "(" of a declaration: a number ("10)"), or a constant
// expression such as 0x10 or 4*5. False when there is no number.
bool ReadArraySize(const std::string& afterBracket, int& size) {
  const std::string text = LTrim(afterBracket);
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && !IsCalculation(text) &&
      !ContainsNoCase(Left(text, 2), "0X")) {
    size = RoundToInt(Val(text));
    return true;
  }
  const int close = InStr(text, ")");
  std::string expression = Trim(close > 0 ? Left(text, close - 1) : text);
  if (expression.empty()) return false;
  if (IsConstant(expression)) {
    size = RoundToInt(ConstantValue(expression));
    return true;
  }
  const CompileTimeValue folded = FoldCompileTime(expression);
  if (folded.kind != CompileTimeValue::Kind::Folded) return false;
  size = RoundToInt(Val(folded.text));
  return true;
}

// Records one DIM declaration (the text after "DIM ").
void RecordArray(CompilerState& s, const std::string& declaration) {
  const int open = InStr(declaration, "(");
  if (open == 0) {
    // DIM X without a size: a plain byte variable.
    if (!Trim(declaration).empty()) AddVariableOnce(s, Trim(declaration));
    return;
  }
  const std::string name = Trim(Left(declaration, open - 1));
  int size = 0;
  const bool sizeIsNumber = ReadArraySize(Mid(declaration, open + 1), size);
  if (name.empty() || !sizeIsNumber || size < 1) {
    AddError(s, "Invalid array declaration: DIM " + declaration +
                    ". The size must be a number of at least 1");
    return;
  }
  const int row = FindArray(s, name);
  if (row > 0) {
    if (size > ValInt(s.ArrayTable(row, 3))) s.ArrayTable(row, 3) = IntText(size);
    return;
  }
  s.ArrayCount++;
  s.ArrayTable(s.ArrayCount, 1) = name;
  s.ArrayTable(s.ArrayCount, 2) = "";
  s.ArrayTable(s.ArrayCount, 3) = IntText(size);
  s.ArrayTable(s.ArrayCount, 4) = "DIM";
}

// Removes entry i of the variable table; later entries move up one place.
void RemoveVariableEntry(CompilerState& s, int i) {
  for (int k = i; k < s.VariableCount; k++) {
    s.VariableNames[k] = s.VariableNames[k + 1];
    s.VariableTypes[k] = s.VariableTypes[k + 1];
  }
  s.VariableNames[s.VariableCount].clear();
  s.VariableTypes[s.VariableCount].clear();
  s.VariableCount--;
}

// Removes the first entry named exactly name whose type passes the test.
template <typename TypeTest>
void RemoveVariableNamed(CompilerState& s, const std::string& name, TypeTest typeTest) {
  for (int i = 1; i <= s.VariableCount; i++) {
    if (s.VariableNames[i] != name || !typeTest(s.VariableTypes[i])) continue;
    RemoveVariableEntry(s, i);
    return;
  }
}

// A string variable lives in its array: the name that its declaration listed (for the
// duplicate check) needs no RAM of its own.
void DropStringVariableEntries(CompilerState& s, const std::string& name) {
  bool isString = false;
  for (int i = 1; i <= s.VariableCount && !isString; i++)
    isString = s.VariableNames[i] == name && Left(s.VariableTypes[i], 6) == "STRING";
  if (!isString) return;
  RemoveVariableNamed(s, name, [](const std::string& type) { return Left(type, 6) == "STRING"; });
}

void SwapArrayRows(CompilerState& s, int a, int b) {
  for (int c = 1; c <= 4; c++) std::swap(s.ArrayTable(a, c), s.ArrayTable(b, c));
}

// Largest first; equal sizes keep their order.
void SortArraysBySize(CompilerState& s) {
  for (int pass = 1; pass <= s.ArrayCount; pass++) {
    bool swapped = false;
    for (int r = 1; r < s.ArrayCount; r++) {
      if (ValInt(s.ArrayTable(r, 3)) < ValInt(s.ArrayTable(r + 1, 3))) {
        SwapArrayRows(s, r, r + 1);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

// Whether the entries first .. first + length - 1 of the free list are consecutive
// addresses.
bool IsRun(const IntList& free, int first, int length) {
  for (int k = first + 1; k < first + length; k++)
    if (free[k] != free[k - 1] + 1) return false;
  return true;
}

// The last entry of the free list at which size + 1 consecutive addresses begin (an
// array stays below the top of its run); 0 when none does.
int HighestRunFor(const IntList& free, int count, int size) {
  for (int j = count - size; j >= 1; j--)
    if (IsRun(free, j, size + 1)) return j;
  return 0;
}

// Sorts the late RAM at the end of the free list in among the rest.
void SortFreeList(CompilerState& s) {
  std::vector<int> addresses;
  for (int k = 1; k <= s.FreeRamCount; k++) addresses.push_back(s.VariableAddresses[k]);
  std::sort(addresses.begin(), addresses.end());
  for (int k = 1; k <= s.FreeRamCount; k++) s.VariableAddresses[k] = addresses[k - 1];
  s.LateRamCount = 0;
}

// Gives an array the highest run of consecutive free addresses that fits it. The free
// list ends with the late RAM (memorymap.cpp): an array goes there only when no run of
// the other RAM fits it, and then the list is sorted, so that the late RAM joins the
// runs it borders.
void PlaceArray(CompilerState& s, int row) {
  const int size = ValInt(s.ArrayTable(row, 3));
  const int count = s.FreeRamCount;
  int first = HighestRunFor(s.VariableAddresses, count - s.LateRamCount, size);
  if (first == 0) {
    SortFreeList(s);
    first = HighestRunFor(s.VariableAddresses, count, size);
  }
  if (first == 0) {
    AddError(s, "The array " + s.ArrayTable(row, 1) +
                    " is too large to fit in the available memory of the PIC. Please reduce the "
                    "size of this array, or any arrays that are larger.");
    return;
  }
  IntList& free = s.VariableAddresses;
  s.ArrayTable(row, 2) = IntText(free[first]);
  for (int k = first; k <= count - size; k++) free[k] = free[k + size];
  for (int k = count - size + 1; k <= count; k++) free[k] = 0;
  s.FreeRamCount -= size;
}

// ---- ProcessArrayReferences ------------------------------------------------------------------

// Characters that may stand on either side of an array name in a reference: the word
// bounds plus the operators of compiled conditions and bit operations.
bool IsReferenceBound(char c) {
  if (IsWordDelimiter(c)) return true;
  switch (c) {
    case '~': case '{': case '}': case '&': case '|': case '#':
      return true;
    default:
      return false;
  }
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The part of a line that can hold references: an assembler comment (the string
// lookup tables write the characters there) is left alone.
int CodeLength(const std::string& line) {
  const int semicolon = InStr(line, ";");
  return semicolon > 0 ? semicolon - 1 : static_cast<int>(line.size());
}

// True when a "(" follows position after (blanks allowed between).
bool BracketFollows(const std::string& text, int after, int limit) {
  while (after <= limit && text[after - 1] == ' ') after++;
  return after <= limit && text[after - 1] == '(';
}

// First occurrence of name in text[1..limit] that is bounded on both sides and is not
// a whole array handed on ("name()"); 0 when there is none. With indexOnly, only an
// occurrence followed by an index counts.
int FindBoundedName(const std::string& text, const std::string& name, int limit, bool indexOnly) {
  const int length = static_cast<int>(name.size());
  int at = InStr(text, name);
  while (at > 0 && at + length - 1 <= limit) {
    const int after = at + length;  // 1-based position of the character after the name
    const bool boundBefore = at == 1 || IsReferenceBound(text[at - 2]);
    const bool boundAfter = after > limit || IsReferenceBound(text[after - 1]);
    const bool wholeArray = Mid(text, after, 2) == "()";
    if (boundBefore && boundAfter && !wholeArray && (!indexOnly || BracketFollows(text, after, limit)))
      return at;
    at = InStr(text, name, at + 1);
  }
  return 0;
}

struct Reference {
  int row = 0;
  int start = 0;  // position of the name
  int open = 0;   // position of its "("
  int close = 0;  // position of the ")" that closes it
  bool nested = false;
};

// NAME = "text": a string constant copied into a whole array, which the assignment
// pass compiles; the name stands there without an index on purpose.
bool IsStringCopyInto(const std::string& text, const std::string& name) {
  const int equals = InStr(text, "=");
  if (equals == 0 || Trim(Left(text, equals - 1)) != name) return false;
  return Left(Trim(Mid(text, equals + 1)), 7) == "%STRING";
}

// The first array (in table order) with a reference in text[1..limit].
bool FindReference(const CompilerState& s, const std::string& text, int limit, Reference& ref) {
  for (int r = 1; r <= s.ArrayCount; r++) {
    const std::string& name = s.ArrayTable(r, 1);
    if (name.empty() || IsStringCopyInto(text, name)) continue;
    // An array parameter has no storage of its own, so its name may also be a plain
    // variable elsewhere; only a DIM'd array used without an index is a fault.
    const int at = FindBoundedName(text, name, limit, s.ArrayTable(r, 4) == "SUB");
    if (at > 0) {
      ref = Reference{};
      ref.row = r;
      ref.start = at;
      return true;
    }
  }
  return false;
}

// Position of the "(" that follows the name (blanks allowed between), 0 when another
// character follows.
int OpeningBracket(const std::string& line, const Reference& ref, const std::string& name, int limit) {
  int at = ref.start + static_cast<int>(name.size());
  while (at <= limit && line[at - 1] == ' ') at++;
  return at <= limit && line[at - 1] == '(' ? at : 0;
}

// Position of the ")" closing the "(" at open; 0 when the code ends first, with the
// number of missing brackets.
int ClosingBracket(const std::string& line, int open, int limit, int& missing) {
  int depth = 0;
  for (int at = open; at <= limit; at++) {
    if (line[at - 1] == '(') depth++;
    if (line[at - 1] == ')' && --depth == 0) return at;
  }
  missing = depth;
  return 0;
}

// The words that may stand directly before a grouping bracket.
bool IsOperatorWord(const std::string& word) {
  return word == "AND" || word == "OR" || word == "NOT" || word == "XOR";
}

// ABS in a statement with an INTEGER or LONG, which the calculation works out inline.
bool IsWideBuiltIn(const CompilerState& s, const std::string& name, const std::string& line) {
  return UCase(name) == "ABS" && NamesWideVariable(s, line);
}

// A "(" directly after a name that is no array: an undeclared array or function. A "("
// after a blank or an operator only groups an expression.
void ReportUndeclaredArray(CompilerState& s, const std::string& line, int limit) {
  if (!Contains(line, "(") || Contains(line, "()")) return;
  // Assembler lines (other than calls) may use brackets in their operand expressions.
  if (line.size() > 1 && line[0] == ' ' && std::islower(static_cast<unsigned char>(line[1])) &&
      Left(line, 6) != " call ")
    return;
  for (int at = 1; at <= limit; at++) {
    if (line[at - 1] != '(') continue;
    int begin = at;
    while (begin > 1 && IsNameChar(line[begin - 2])) begin--;
    const std::string name = Mid(line, begin, at - begin);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || IsOperatorWord(name))
      continue;
    if (IsWideBuiltIn(s, name, line)) continue;
    AddError(s, "Array/Function " + name + " has not been declared");
    return;
  }
}

enum class Access { Read, Write, ReadWrite };

bool StartsWith(const std::string& line, const std::string& word) { return Left(line, static_cast<int>(word.size())) == word; }

// How the line uses the element at ref.start.
Access DirectionOf(const std::string& line, const Reference& ref) {
  if (ref.nested) return Access::Read;  // an index is only ever read
  // Conditions only read, the one at the foot of a loop too.
  if (StartsWith(line, "IF ") || StartsWith(line, "DO ") || StartsWith(line, "WAIT ") ||
      StartsWith(line, "LOOP "))
    return Access::Read;
  // Commands that change part of the element (a bit, a rotation, += and -=) read it first.
  if (StartsWith(line, "SET ") || StartsWith(line, "ROTATE ")) return Access::ReadWrite;
  const int equals = InStr(line, "=");
  if (equals > 0 && ref.start < equals) {
    const char before = equals > 1 ? line[equals - 2] : ' ';
    return before == '+' || before == '-' ? Access::ReadWrite : Access::Write;
  }
  const size_t first = line.find_first_not_of(' ');
  if (first != std::string::npos && LCase(line.substr(first, 6)) == "movwf ") return Access::Write;
  // POT pin, variable: the measurement is stored in the variable.
  if (StartsWith(line, "POT ")) {
    const int comma = InStr(line, ",");
    if (comma > 0 && ref.start > comma) return Access::Write;
  }
  return Access::Read;
}

// The lines that load the element into T (read) and store T back (write).
struct AccessLines {
  std::vector<std::string> read;
  std::vector<std::string> write;
};

// The index as one operand of the address sum: in brackets when it holds an operator
// that binds less tightly than "+" (BUF(A AND 3) is element A AND 3, not 71 + A AND 3).
std::string IndexTerm(const std::string& index) {
  std::string coded = index;
  TranslateWordOperators(coded);
  return coded.find_first_of("=~<>{}&|#!") == std::string::npos ? index : "(" + index + ")";
}

AccessLines LinesFor(CompilerState& s, int row, const std::string& rawIndex, const std::string& temp) {
  const std::string index = IndexTerm(rawIndex);
  const std::string fsr = IndirectAddressRegister(s.Chip) + " = ";
  const std::string indf = IndirectDataRegister(s.Chip);
  std::vector<std::string> bank;
  std::string base;
  if (s.ArrayTable(row, 4) == "SUB") {
    base = ArrayHandlerName(s.ArrayTable(row, 1));
    AddVariableOnce(s, base);
    AddVariableOnce(s, base + "_H");
    bank = IndirectBankLinesFrom(s.Chip, base + "_H");
  } else {
    const int address = ValInt(s.ArrayTable(row, 2));
    base = IntText(address & 255);
    bank = IndirectBankLines(s.Chip, address);
  }
  const std::string pointer = fsr + base + "+" + index;
  std::vector<std::string> setup = {pointer};
  setup.insert(setup.end(), bank.begin(), bank.end());
  AccessLines lines;
  lines.read = setup;
  lines.read.push_back(temp + " = " + indf);
  // The classic core sets a fixed array's bank bit first; FSR0H follows the address, as
  // an index that reads another array changes it.
  const bool bankFirst = s.ArrayTable(row, 4) != "SUB" && !IsEnhancedCore(s.Chip);
  lines.write = bankFirst ? std::vector<std::string>{bank.front(), pointer} : setup;
  lines.write.push_back(indf + " = " + temp);
  return lines;
}

// The number of brackets open in front of position at.
int BracketDepth(const std::string& line, int at) {
  int depth = 0;
  for (int i = 1; i < at; i++) {
    if (line[i - 1] == '(') depth++;
    if (line[i - 1] == ')') depth--;
  }
  return depth;
}

// Locates the brackets of a reference; reports what is wrong with it. May append
// missing brackets to the line. False when the reference cannot be compiled.
bool ResolveExtent(CompilerState& s, std::string& line, int& limit, Reference& ref) {
  const std::string& name = s.ArrayTable(ref.row, 1);
  ref.open = OpeningBracket(line, ref, name, limit);
  if (ref.open == 0) {
    AddError(s, "Array " + name + " is used without an index: " + line);
    return false;
  }
  int missing = 0;
  ref.close = ClosingBracket(line, ref.open, limit, missing);
  if (ref.close == 0) {
    AddError(s, "Incorrect number of brackets: " + line);
    line.insert(static_cast<size_t>(limit), std::string(missing, ')'));
    limit += missing;
    ref.close = ClosingBracket(line, ref.open, limit, missing);
  }
  return ref.close > 0;
}

// Replaces the innermost reference found at ref (an element used in the index of
// another is taken first). False when the line has a fault that was reported.
bool InnermostReference(CompilerState& s, std::string& line, int& limit, Reference& ref) {
  for (int depth = 0; depth <= limit; depth++) {
    if (!ResolveExtent(s, line, limit, ref)) return false;
    const std::string index = Mid(line, ref.open + 1, ref.close - ref.open - 1);
    Reference inner;
    if (!FindReference(s, index, static_cast<int>(index.size()), inner)) return true;
    inner.start += ref.open;
    inner.nested = true;
    ref = inner;
  }
  return false;
}

// A loop tested at its head jumps back to a label that the DO and WAIT passes put in
// place of the head line, after the elements were read: the elements of its condition
// are read again at the end of every round. Returns the number of lines added directly
// after the head line.
int RereadInLoopHead(CompilerState& s, int L, const std::vector<std::string>& reads) {
  if (reads.empty()) return 0;
  std::string& head = s.ProgramLines[L];
  if (StartsWith(head, "WAIT WHILE ") || StartsWith(head, "WAIT UNTIL ")) {
    // A conditional wait is a DO loop with an empty body.
    head = "DO " + Mid(head, 6);
    int at = L + 1;
    for (const std::string& text : reads) InsertLine(s, text, at++);
    InsertLine(s, "LOOP", at);
    return static_cast<int>(reads.size()) + 1;
  }
  if (!StartsWith(head, "DO WHILE ") && !StartsWith(head, "DO UNTIL ")) return 0;
  const int loop = BlockEnd(s.ProgramLines, L, s.ProgramLineCount, BlockKind::Do);
  // LOOP WHILE/UNTIL takes the place of the head's condition.
  if (loop == 0 || s.ProgramLines[loop] != "LOOP") return 0;
  int at = loop;
  for (const std::string& text : reads) InsertLine(s, text, at++);
  return 0;
}

// A DIM'd array of size S holds the elements 0 to S - 1: a constant index outside them
// would reach another variable's byte.
void CheckConstantIndex(CompilerState& s, int row, const std::string& index, const std::string& line) {
  if (s.ArrayTable(row, 4) != "DIM" || !IsConstant(Trim(index))) return;
  const int size = ValInt(s.ArrayTable(row, 3));
  const double value = ConstantValue(Trim(index));
  if (value >= 0 && value < size) return;
  AddError(s, "Index " + Trim(index) + " is outside the array " + s.ArrayTable(row, 1) + " (elements 0 to " +
                  IntText(size - 1) + "): " + line);
}

// Compiles every reference of the line at L; returns the line to look at next.
int ProcessReferencesInLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  if (Left(s.ProgramLines[L], 1) == ";") return L + 1;
  s.ArrayTempCount = 0;
  int linesAfter = 0;
  std::vector<std::string> reads;  // every read set-up line written before the line
  const std::string source = s.ProgramLines[L];
  // Each round replaces one reference, so a line has no more rounds than characters.
  const int rounds = static_cast<int>(s.ProgramLines[L].size()) + 1;
  for (int round = 0; round < rounds; round++) {
    std::string line = s.ProgramLines[L];
    int limit = CodeLength(line);
    Reference ref;
    if (!FindReference(s, line, limit, ref)) {
      ReportUndeclaredArray(s, line, limit);
      break;
    }
    // An element inside any brackets (an index, a grouped expression) is only read.
    ref.nested = BracketDepth(line, ref.start) > 0;
    const bool ok = InnermostReference(s, line, limit, ref);
    s.ProgramLines[L] = line;
    if (!ok) break;

    const Access access = DirectionOf(line, ref);
    s.ArrayTempCount++;
    const std::string temp = "SysArrayTemp" + IntText(s.ArrayTempCount);
    AddVariableOnce(s, temp);
    const std::string index = Mid(line, ref.open + 1, ref.close - ref.open - 1);
    CheckConstantIndex(s, ref.row, index, source);
    s.ProgramLines[L] = Left(line, ref.start - 1) + temp + Mid(line, ref.close + 1);

    const AccessLines lines = LinesFor(s, ref.row, index, temp);
    if (access != Access::Write) {
      for (const std::string& text : lines.read) InsertLine(s, text, L++);
      reads.insert(reads.end(), lines.read.begin(), lines.read.end());
    }
    if (access != Access::Read) {
      int at = L + 1;
      for (const std::string& text : lines.write) InsertLine(s, text, at++);
      linesAfter += static_cast<int>(lines.write.size());
    }
  }
  linesAfter += RereadInLoopHead(s, L, reads);
  return L + 1 + linesAfter;
}

}  // namespace

void CreateArrays(CompilerState& s) {
  DeclareSystemParameterArray(s);
  std::map<std::string, LineOrigin> declaredAt;  // each array's first DIM line
  int L = 1;
  while (L <= s.ProgramLineCount) {
    const std::string line = s.ProgramLines[L];
    if (Left(line, 4) == "DIM " && !Contains(line, " AS ")) {
      SetCurrentLine(s, L);
      std::vector<std::string> entries;
      if (ReadDimList(s, line, entries)) {
        for (const std::string& entry : entries) {
          RecordArray(s, entry);
          declaredAt.emplace(Trim(Left(entry, InStr(entry, "(") - 1)), s.CurrentOrigin);
        }
      }
      DeleteLine(s, L);
      continue;
    }
    L++;
  }
  SortArraysBySize(s);
  for (int r = 1; r <= s.ArrayCount; r++) {
    if (s.ArrayTable(r, 4) != "DIM") continue;
    auto declared = declaredAt.find(s.ArrayTable(r, 1));
    s.CurrentOrigin = declared == declaredAt.end() ? LineOrigin{} : declared->second;
    DropStringVariableEntries(s, s.ArrayTable(r, 1));
    PlaceArray(s, r);
  }
  s.CurrentOrigin = {};
}

void ProcessArrayReferences(CompilerState& s) {
  int L = 1;
  while (L <= s.ProgramLineCount) L = ProcessReferencesInLine(s, L);
}

}  // namespace kestrel
