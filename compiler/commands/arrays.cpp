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
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

int FindArray(const CompilerState& s, const std::string& name) { return s.Arrays.Find(name); }

int ElementTypeWidth(const std::string& type) {
  if (type.empty() || type == "BYTE") return 1;
  if (type == "WORD" || type == "INTEGER") return 2;
  if (type == "LONG") return 4;
  return 0;
}

int ElementWidth(const CompilerState& s, int row) { return ElementBytes(s.Arrays.At(row).element); }

std::vector<std::string> ElementByteNames(const std::string& name, int width) {
  std::vector<std::string> names = {name};
  if (width >= 2) names.push_back(name + "_H");
  if (width >= 4) names.insert(names.end(), {name + "_U", name + "_E"});
  return names;
}

namespace {

// The word arrays that the DIM lines still in the program declare ("DIM T(4) AS WORD").
std::vector<std::string> WordArraysDeclaredInLines(const CompilerState& s) {
  std::vector<std::string> names;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const Statement& record = s.ProgramLines.StatementAt(i);
    const DimParts parts = ReadDimParts(record);
    if (!parts.hasAs || record.Text(parts.type) != "WORD") continue;
    std::vector<std::string> entries;
    if (!DimEntries(record, parts.list, entries)) continue;
    for (const std::string& entry : entries)
      if (Contains(entry, "(")) names.push_back(Trim(Left(entry, InStr(entry, "(") - 1)));
  }
  return names;
}

}  // namespace

bool NamesWordArray(const CompilerState& s, const std::string& expression) {
  const std::string upper = UCase(expression);
  for (const ArrayRecord& array : s.Arrays)
    if (ElementBytes(array.element) > 1 && StandsAloneInExpression(upper, UCase(array.name))) return true;
  for (const std::string& name : WordArraysDeclaredInLines(s))
    if (StandsAloneInExpression(upper, UCase(name))) return true;
  return false;
}

std::string ArrayHandlerName(const std::string& name) { return "Sys" + name + "Handler"; }

void AddVariableOnce(CompilerState& s, const std::string& name) {
  s.Variables.AppendOnce(name);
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

// The element type of an array DIM ("DIM BUF(4) AS WORD" gives WORD, "" for bytes);
// a type arrays cannot hold is reported and gives false.
bool ReadElementType(CompilerState& s, const std::string& line, const Statement& record, std::string& type) {
  const DimParts parts = ReadDimParts(record);
  type = parts.hasAs ? record.Text(parts.type) : "";
  if (type == "BYTE") type.clear();
  if (ElementTypeWidth(type) > 0) return true;
  AddError(s, "Invalid DIM statement: " + line + ". The elements of an array are BYTE, WORD, INTEGER or LONG");
  return false;
}

// Records one DIM declaration (the text after "DIM ") of an array of the element type.
void RecordArray(CompilerState& s, const std::string& declaration, const std::string& type) {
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
  const int bytes = size * ElementTypeWidth(type);
  const int row = FindArray(s, name);
  if (row > 0) {
    ArrayRecord& array = s.Arrays.Edit(row);
    if (array.element != VarType::Parse(type)) AddError(s, "Duplicate definition for " + name);
    array.bytes = std::max(array.bytes, bytes);
    return;
  }
  s.Arrays.AddDeclared(name, bytes, VarType::Parse(type));
}

// A string variable lives in its array: the name that its declaration listed (for the
// duplicate check) needs no RAM of its own. Its first row of a string type goes.
void DropStringVariableEntries(CompilerState& s, const std::string& name) {
  for (int i = 1; i <= s.Variables.Count(); i++) {
    const Variable& v = s.Variables.At(i);
    if (v.name != name || v.type.kind != VariableKind::String) continue;
    s.Variables.RemoveAt(i);
    return;
  }
}

// Largest first; equal sizes keep their order.
void SortArraysBySize(CompilerState& s) { s.Arrays.SortBySize(); }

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

// The last entry of the free list at which size + 1 consecutive addresses of bank 1
// (H'80'-H'FF') begin: RAM that the indirect address reaches with IRP clear (or FSR0H
// zero) and that leaves bank 0 to the variables; 0 when none does.
int HighestBankOneRunFor(const IntList& free, int count, int size) {
  constexpr int kBankOne = 0x80, kBankTwo = 0x100;
  for (int j = count - size; j >= 1; j--)
    if (free[j] >= kBankOne && free[j + size] < kBankTwo && IsRun(free, j, size + 1)) return j;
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

// The first of the size + 1 consecutive linear addresses at the highest place among the
// free ones (linear, ascending) whose array stays within one 256-byte page of linear
// memory, so that adding an index to FSR0L never carries into FSR0H; -1 when there is
// none.
int HighestLinearRunFor(const std::vector<int>& linear, int size) {
  const int count = static_cast<int>(linear.size());
  for (int j = count - size - 1; j >= 0; j--) {
    if ((linear[j] >> 8) != ((linear[j] + size - 1) >> 8)) continue;
    bool run = true;
    for (int k = j + 1; k <= j + size && run; k++) run = linear[k] == linear[k - 1] + 1;
    if (run) return linear[j];
  }
  return -1;
}

// On the enhanced core an array that no bank's RAM holds may span banks through linear
// memory: the array's address is then its linear address (H'2000' on), and FSR0 reaches
// every element. False when no such run is free either.
bool PlaceInLinearMemory(CompilerState& s, int row, int size) {
  if (!IsEnhancedCore(s.Chip)) return false;
  SortFreeList(s);
  std::vector<int> linear;
  for (int k = 1; k <= s.FreeRamCount; k++) {
    const int at = LinearAddress(s.Chip, s.VariableAddresses[k]);
    if (at >= 0) linear.push_back(at);  // common RAM has no linear address
  }
  const int start = HighestLinearRunFor(linear, size);
  if (start < 0) return false;
  s.Arrays.Edit(row).address = start;
  int kept = 0;
  for (int k = 1; k <= s.FreeRamCount; k++) {
    const int at = LinearAddress(s.Chip, s.VariableAddresses[k]);
    if (at >= start && at < start + size) continue;
    s.VariableAddresses[++kept] = s.VariableAddresses[k];
  }
  for (int k = kept + 1; k <= s.FreeRamCount; k++) s.VariableAddresses[k] = 0;
  s.FreeRamCount = kept;
  return true;
}

// Gives an array the highest run of consecutive free addresses that fits it. The free
// list ends with the late RAM (memorymap.cpp): an array goes there only when no run of
// the other RAM fits it, and then the list is sorted, so that the late RAM joins the
// runs it borders.
void PlaceArray(CompilerState& s, int row) {
  const int size = s.Arrays.At(row).bytes;
  const int count = s.FreeRamCount;
  // When optimising, an array goes to bank 1 where it fits, so that the upper part of
  // the indirect address can stay zero.
  int first = s.Optimise ? HighestBankOneRunFor(s.VariableAddresses, count - s.LateRamCount, size) : 0;
  if (first == 0) first = HighestRunFor(s.VariableAddresses, count - s.LateRamCount, size);
  if (first == 0) {
    SortFreeList(s);
    first = HighestRunFor(s.VariableAddresses, count, size);
  }
  if (first == 0 && PlaceInLinearMemory(s, row, size)) return;
  if (first == 0) {
    AddError(s, "The array " + s.Arrays.At(row).name +
                    " is too large to fit in the available memory of the PIC. Please reduce the "
                    "size of this array, or any arrays that are larger.");
    return;
  }
  IntList& free = s.VariableAddresses;
  s.Arrays.Edit(row).address = free[first];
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
  for (int r = 1; r <= s.Arrays.Count(); r++) {
    const std::string& name = s.Arrays.At(r).name;
    if (name.empty() || IsStringCopyInto(text, name)) continue;
    // An array parameter has no storage of its own, so its name may also be a plain
    // variable elsewhere; only a DIM'd array used without an index is a fault.
    const int at = FindBoundedName(text, name, limit, s.Arrays.At(r).parameter);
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

// How the line (with its record) uses the element at ref.start.
Access DirectionOf(const std::string& line, const Statement& record, const Reference& ref) {
  if (ref.nested) return Access::Read;  // an index is only ever read
  // Conditions only read, the one at the foot of a loop too.
  const bool loopCondition = (record.kind == StatementKind::Do || record.kind == StatementKind::Loop) && !record.rest.Empty();
  if (record.kind == StatementKind::If || loopCondition || record.IsCall("WAIT")) return Access::Read;
  // Commands that change part of the element (a bit, a rotation, += and -=) read it first.
  if (record.IsCall("SET") || record.IsCall("ROTATE")) return Access::ReadWrite;
  const int equals = InStr(line, "=");
  if (equals > 0 && ref.start < equals) {
    const char before = equals > 1 ? line[equals - 2] : ' ';
    return before == '+' || before == '-' ? Access::ReadWrite : Access::Write;
  }
  const size_t first = line.find_first_not_of(' ');
  if (first != std::string::npos && LCase(line.substr(first, 6)) == "movwf ") return Access::Write;
  // POT pin, variable: the measurement is stored in the variable.
  if (record.IsCall("POT")) {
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

// The lines that double the indirect address register (shift it left by one).
std::vector<std::string> DoublingLines(const ChipModel& chip) {
  const std::string fsr = IndirectAddressRegister(chip);
  if (IsEnhancedCore(chip)) return {" lslf " + fsr + ", F"};
  return {" bcf STATUS, C", " rlf " + fsr + ", F"};
}

// The lines that point the indirect address register at the element: the address of
// element 0 (a number or, for a parameter, its handler) plus index * width. A byte
// array's sum is one assignment; a wider element's computed index is worked out first,
// doubled as often as the width asks and the address of element 0 added.
std::vector<std::string> PointerLines(const CompilerState& s, const std::string& base, bool baseIsHandler,
                                      const std::string& index, int width) {
  const std::string fsr = IndirectAddressRegister(s.Chip);
  if (width == 1) return {fsr + " = " + base + "+" + IndexTerm(index)};
  if (IsConstant(Trim(index)))
    return {fsr + " = " + base + "+" + IntText(RoundToInt(ConstantValue(Trim(index))) * width)};
  std::vector<std::string> lines = {fsr + " = " + index};
  for (int w = width; w > 1; w /= 2) {
    const std::vector<std::string> doubling = DoublingLines(s.Chip);
    lines.insert(lines.end(), doubling.begin(), doubling.end());
  }
  lines.push_back(baseIsHandler ? " movf " + base + ",W" : " movlw " + base);
  lines.push_back(" addwf " + fsr + ", F");
  return lines;
}

// The lines that move the element's bytes between INDF and the bytes of temp (to temp
// when toTemp), the indirect address moving on to the next byte between them. The
// enhanced core reaches byte k of a wider element as k[FSR0] with moviw and movwi.
std::vector<std::string> ElementByteLines(const CompilerState& s, const std::string& temp, int width, bool toTemp) {
  const std::string indf = IndirectDataRegister(s.Chip);
  std::vector<std::string> lines;
  if (width == 1) {
    lines.push_back(toTemp ? temp + " = " + indf : indf + " = " + temp);
    return lines;
  }
  const bool enhanced = IsEnhancedCore(s.Chip);
  int k = 0;
  for (const std::string& byte : ElementByteNames(temp, width)) {
    // A byte of a word is moved as it is: an assignment to NAME would clear NAME_H.
    if (enhanced) {
      const std::string offset = IntText(k) + "[FSR0]";
      if (toTemp) lines.insert(lines.end(), {" moviw " + offset, " movwf " + byte});
      else lines.insert(lines.end(), {" movf " + byte + ",W", " movwi " + offset});
    } else {
      if (k > 0) lines.push_back(" incf " + IndirectAddressRegister(s.Chip) + ", F");
      if (toTemp) lines.insert(lines.end(), {" movf " + indf + ",W", " movwf " + byte});
      else lines.insert(lines.end(), {" movf " + byte + ",W", " movwf " + indf});
    }
    k++;
  }
  return lines;
}

// ---- the optimised forms ----------------------------------------------------------------

// An index worked out with one literal: a variable (a byte, or the low byte of a wider
// one, which is all an 8-bit address takes) plus or minus a constant, "I", "I + 1",
// "2 + I", "I - 1".
struct PlainIndex {
  std::string variable;
  int offset = 0;
};

bool IsPlainName(const std::string& text) {
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::all_of(text.begin(), text.end(), IsNameChar);
}

bool IsConstantName(const CompilerState& s, const std::string& name) { return s.Constants.FindNoCase(name) != 0; }

// A name an instruction can read the index from: a chip register, a variable of a
// number type, or a name not declared yet (a byte variable).
bool IsIndexVariable(const CompilerState& s, const std::string& name) {
  if (!IsPlainName(name) || IsConstantName(s, name) || FindArray(s, name) > 0) return false;
  if (FindRegister(s.Chip, name) != nullptr || FindVariableRow(s, name, true) == 0) return true;
  const std::string type = VariableType(s, s.Variables.NameAt(FindVariableRow(s, name, true)));
  return type == "BYTE" || type == "WORD" || type == "INTEGER" || type == "LONG";
}

// The constant term of a sum, a whole number; false for any other text.
bool ReadWholeConstant(const std::string& text, int& value) {
  if (!IsConstant(text)) return false;
  const double v = ConstantValue(text);
  if (v != static_cast<double>(static_cast<long long>(v))) return false;
  value = static_cast<int>(static_cast<long long>(v) & 255);
  return true;
}

bool ReadPlainIndex(const CompilerState& s, const std::string& index, PlainIndex& plain) {
  const std::string text = Trim(index);
  if (IsIndexVariable(s, text)) {
    plain = {text, 0};
    return true;
  }
  const size_t op = text.find_first_of("+-");
  if (op == std::string::npos || op == 0 || text.find_first_of("+-", op + 1) != std::string::npos) return false;
  const std::string left = Trim(text.substr(0, op));
  const std::string right = Trim(text.substr(op + 1));
  int value = 0;
  if (IsIndexVariable(s, left) && ReadWholeConstant(right, value)) {
    plain = {left, text[op] == '+' ? value : (256 - value) & 255};
    return true;
  }
  if (text[op] == '+' && IsIndexVariable(s, right) && ReadWholeConstant(left, value)) {
    plain = {right, value};
    return true;
  }
  return false;
}

// The lines that leave index * width in W, read from the variable without changing it.
std::vector<std::string> ScaledIndexLines(const ChipModel& chip, const std::string& variable, int width) {
  const std::string fsr = IndirectAddressRegister(chip);
  const bool enhanced = IsEnhancedCore(chip);
  if (width == 1) return {" movf " + variable + ",W"};
  std::vector<std::string> lines;
  std::string from = variable;
  for (int w = width; w > 1; w /= 2) {
    if (from == fsr) lines.push_back(" movwf " + fsr);
    if (enhanced) {
      lines.push_back(" lslf " + from + ",W");
    } else {
      lines.insert(lines.end(), {" bcf STATUS, C", " rlf " + from + ",W"});
    }
    from = fsr;
  }
  return lines;
}

// When optimising: the pointer lines of a plain index, W working out the whole address
// (movf I,W / addlw base / movwf FSR); empty when the index is not plain.
std::vector<std::string> PlainPointerLines(CompilerState& s, const std::string& base, bool baseIsHandler,
                                           const std::string& index, int width) {
  PlainIndex plain;
  if (!s.Optimise || IsConstant(Trim(index)) || !ReadPlainIndex(s, index, plain)) return {};
  if (FindRegister(s.Chip, plain.variable) == nullptr) AddVariableOnce(s, plain.variable);
  std::vector<std::string> lines = ScaledIndexLines(s.Chip, plain.variable, width);
  const int offset = (plain.offset * width) & 255;
  if (baseIsHandler) {
    lines.push_back(" addwf " + base + ",W");
    if (offset != 0) lines.push_back(" addlw " + IntText(offset));
  } else {
    lines.push_back(" addlw " + IntText((ValInt(base) + offset) & 255));
  }
  lines.push_back(" movwf " + IndirectAddressRegister(s.Chip));
  return lines;
}

// ---- the upper part of the indirect address -------------------------------------------------

// The words of the line in capitals.
std::vector<std::string> UpperWords(const std::string& line) {
  std::vector<std::string> words = LineWords(line);
  for (std::string& word : words) word = UCase(word);
  return words;
}

bool HasWord(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t') kept += c;
  return kept;
}

// Whether an instruction writes STATUS whole: its register is STATUS and its result goes
// there (movwf, or an operation without ",W"). A bit instruction names its bit, and the
// interrupt handler's movwf after previous restores the STATUS it saved.
bool InstructionWritesStatus(const std::string& code, const std::string& previous) {
  const size_t gap = code.find_first_of(" \t");
  if (gap == std::string::npos) return false;
  const std::string mnemonic = LCase(code.substr(0, gap));
  std::string operands = UCase(WithoutBlanks(code.substr(gap)));
  const int semicolon = InStr(operands, ";");
  if (semicolon > 0) operands = Left(operands, semicolon - 1);
  const int comma = InStr(operands, ",");
  const std::string file = comma > 0 ? Left(operands, comma - 1) : operands;
  const std::string destination = comma > 0 ? Mid(operands, comma + 1) : "";
  if (file != "STATUS" || mnemonic == "clrf" || Left(mnemonic, 2) == "bc" || Left(mnemonic, 2) == "bs" ||
      Left(mnemonic, 2) == "bt")
    return false;
  if (mnemonic == "movwf") return !ContainsNoCase(previous, "SysIntSaveStatus");
  return mnemonic != "movf" && destination != "W" && destination != "0";
}

// Whether a line may set STATUS IRP: it names IRP or bit 7 of STATUS, or writes STATUS
// whole. A BASIC line may name STATUS before "." (a bit of it) or read it after the "="
// of an assignment.
bool MaySetIrp(const std::string& line, const std::string& previous) {
  const std::vector<std::string> words = UpperWords(line);
  if (HasWord(words, "IRP")) return true;
  if (!HasWord(words, "STATUS")) return false;
  if (HasWord(words, "7")) return true;
  const std::string code = Trim(line);
  if (!line.empty() && line[0] == ' ' && !code.empty() && std::islower(static_cast<unsigned char>(code[0])))
    return InstructionWritesStatus(code, previous);
  const std::string upper = UCase(line);
  const int equals = InStr(upper, "=");
  for (int at = InStr(upper, "STATUS"); at > 0; at = InStr(upper, "STATUS", at + 6)) {
    const bool word = (at == 1 || !IsNameChar(upper[at - 2])) &&
                      (at + 6 > static_cast<int>(upper.size()) || !IsNameChar(upper[at + 5]));
    if (!word) continue;
    const bool bit = at + 6 <= static_cast<int>(upper.size()) && upper[at + 5] == '.';
    const bool read = equals > 0 && at > equals;
    if (!bit && !read) return true;
  }
  return false;
}

}  // namespace

bool IndirectHighStaysZero(const CompilerState& s) {
  if (!s.Optimise) return false;
  for (const ArrayRecord& array : s.Arrays)
    if (!array.parameter && array.address + array.bytes > 0x100) return false;
  const bool enhanced = IsEnhancedCore(s.Chip);
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string& line = s.ProgramLines[i];
    if (Left(line, 1) == ";") continue;
    if (enhanced) {
      const std::vector<std::string> words = UpperWords(line);
      if (HasWord(words, "FSR0H") || HasWord(words, "FSR0") || HasWord(words, "ADDFSR")) return false;
    } else if (MaySetIrp(line, i > 1 ? s.ProgramLines[i - 1] : "")) {
      return false;
    }
  }
  return true;
}

namespace {

AccessLines LinesFor(CompilerState& s, int row, const std::string& index, const std::string& temp,
                     bool indirectHighFixed) {
  const int width = ElementWidth(s, row);
  const bool parameter = s.Arrays.At(row).parameter;
  std::vector<std::string> bank;
  std::string base;
  if (parameter) {
    base = ArrayHandlerName(s.Arrays.At(row).name);
    AddVariableOnce(s, base);
    if (!indirectHighFixed) {
      AddVariableOnce(s, base + "_H");
      bank = IndirectBankLinesFrom(s.Chip, base + "_H");
    }
  } else {
    const int address = s.Arrays.At(row).address;
    base = IntText(address & 255);
    if (!indirectHighFixed) bank = IndirectBankLines(s.Chip, address);
  }
  std::vector<std::string> pointer = PlainPointerLines(s, base, parameter, index, width);
  if (pointer.empty()) pointer = PointerLines(s, base, parameter, index, width);
  std::vector<std::string> setup = pointer;
  setup.insert(setup.end(), bank.begin(), bank.end());
  AccessLines lines;
  lines.read = setup;
  const std::vector<std::string> reads = ElementByteLines(s, temp, width, true);
  lines.read.insert(lines.read.end(), reads.begin(), reads.end());
  // The classic core sets a fixed array's bank bit first; FSR0H follows the address, as
  // an index that reads another array changes it.
  const bool bankFirst = !parameter && !IsEnhancedCore(s.Chip) && !bank.empty();
  if (bankFirst) {
    lines.write = {bank.front()};
    lines.write.insert(lines.write.end(), pointer.begin(), pointer.end());
  } else {
    lines.write = setup;
  }
  const std::vector<std::string> writes = ElementByteLines(s, temp, width, false);
  lines.write.insert(lines.write.end(), writes.begin(), writes.end());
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
  const std::string& name = s.Arrays.At(ref.row).name;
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
  const Statement& record = s.ProgramLines.StatementAt(L);
  if (!IsTopTestedLoopHead(record)) return 0;
  std::string& head = s.ProgramLines[L];
  if (record.IsCall("WAIT")) {
    // A conditional wait is a DO loop with an empty body.
    head = "DO " + Mid(head, 6);
    int at = L + 1;
    for (const std::string& text : reads) InsertLine(s, text, at++);
    InsertLine(s, "LOOP", at);
    return static_cast<int>(reads.size()) + 1;
  }
  const int loop = BlockEnd(s.ProgramLines, L, s.ProgramLineCount, BlockKind::Do);
  // LOOP WHILE/UNTIL takes the place of the head's condition.
  if (loop == 0 || s.ProgramLines[loop] != "LOOP") return 0;
  int at = loop;
  for (const std::string& text : reads) InsertLine(s, text, at++);
  return 0;
}

// A DIM'd array of S elements holds the elements 0 to S - 1: a constant index outside them
// would reach another variable's byte.
void CheckConstantIndex(CompilerState& s, int row, const std::string& index, const std::string& line) {
  if (s.Arrays.At(row).parameter || !IsConstant(Trim(index))) return;
  const int size = s.Arrays.At(row).bytes / ElementWidth(s, row);
  const double value = ConstantValue(Trim(index));
  if (value >= 0 && value < size) return;
  AddError(s, "Index " + Trim(index) + " is outside the array " + s.Arrays.At(row).name + " (elements 0 to " +
                  IntText(size - 1) + "): " + line);
}

// The variable that holds the n-th element of a line while the line works with it, of
// the array's element type.
std::string ElementTemporary(CompilerState& s, int row, int n) {
  if (ElementWidth(s, row) == 1) {
    const std::string temp = "SysArrayTemp" + IntText(n);
    AddVariableOnce(s, temp);
    return temp;
  }
  // In capitals: conditions look their names up in capitals, and a word found under
  // another spelling would be taken for a byte.
  const VariableKind kind = s.Arrays.At(row).element.kind;
  const std::string temp = (kind == VariableKind::Word      ? "SYSARRAYWORD"
                            : kind == VariableKind::Integer ? "SYSARRAYINT"
                                                            : "SYSARRAYLONG") +
                           IntText(n);
  DeclareLateVariable(s, temp, s.Arrays.At(row).element.Text());
  return temp;
}

// A reference that a line's rounds replaced: how it was used, its temporary and the
// bytes of its element.
struct Replaced {
  Access access;
  std::string temp;
  int width;
};

bool IsIndirectRegister(const std::string& name) {
  const std::string upper = UCase(name);
  return Contains(upper, "FSR") || Contains(upper, "INDF");
}

// A value that the element can take straight from its place, without a temporary: a
// constant or a byte variable (the lines that point FSR at the element change none).
bool IsDirectSource(const CompilerState& s, const std::string& value) {
  if (IsConstant(value)) return true;
  if (!IsPlainName(value) || IsConstantName(s, value) || FindArray(s, value) > 0) return false;
  if (FindRegister(s.Chip, value) != nullptr) return false;
  const int row = FindVariableRow(s, value, true);
  return row == 0 || VariableType(s, s.Variables.NameAt(row)) == "BYTE";
}

// A name that can take the element straight from INDF: a variable or register other than
// the indirect ones, of any type but a bit or a string.
bool IsDirectTarget(const CompilerState& s, const std::string& name) {
  if (!IsPlainName(name) || IsIndirectRegister(name) || IsConstantName(s, name) || FindArray(s, name) > 0) return false;
  const int row = FindVariableRow(s, name, true);
  if (row == 0) return true;
  const std::string type = UCase(VariableType(s, s.Variables.NameAt(row)));
  return type != "BIT" && Left(type, 6) != "STRING";
}

// A calculation that can be worked out while FSR points at an element: it names no
// indirect register, calls nothing (no "(" right after a name) and holds no string.
bool LeavesIndirectAlone(const std::string& value) {
  for (const std::string& word : LineWords(value))
    if (IsIndirectRegister(word)) return false;
  if (value.find_first_of("\"%$") != std::string::npos) return false;
  for (size_t at = 1; at < value.size(); at++)
    if (value[at] == '(' && IsNameChar(value[at - 1])) return false;
  return true;
}

// The number of places where word stands alone in text (no name character touches it).
int CountWord(const std::string& text, const std::string& word) {
  int count = 0;
  for (int at = FindWord(text, word); at > 0; at = FindWord(text, word, at + 1)) count++;
  return count;
}

// The two sides of "name = value", false for any other line.
bool SplitPlainAssignment(const std::string& line, std::string& name, std::string& value) {
  const int equals = InStr(line, "=");
  if (equals <= 1 || InStr(line, "=", equals + 1) > 0) return false;
  name = Trim(Left(line, equals - 1));
  value = Trim(Mid(line, equals + 1));
  return IsPlainName(name) && !value.empty();
}

// When the read lines of the byte element last read end just above the line at L, and
// the text reads its temporary once and leaves FSR and INDF alone: the text reads INDF
// instead and the line that loaded the temporary goes (the line moves up to L - 1).
bool ReadLastElementFromIndf(CompilerState& s, int L, const Replaced& last, std::string& text) {
  const std::string indf = IndirectDataRegister(s.Chip);
  if (last.width != 1 || L <= 1 || s.ProgramLines[L - 1] != last.temp + " = " + indf ||
      CountWord(text, last.temp) != 1 || !LeavesIndirectAlone(text))
    return false;
  const int at = FindWord(text, last.temp);
  text.replace(static_cast<size_t>(at - 1), last.temp.size(), indf);
  DeleteLine(s, L - 1);
  return true;
}

// When optimising, a line that moves one byte element needs no temporary for it:
// "A(I) = 5" or "A(I) = B + C" is worked out into INDF once FSR points at the element, and
// "X = A(I)" or "X = A(I) + 1" reads the element last read from INDF. The line at L goes
// and the lines round it take its place. Returns the lines removed (0 or 1).
int StoreWithoutTemporary(CompilerState& s, int L, const std::vector<Replaced>& replaced, int linesAfter) {
  if (!s.Optimise || replaced.empty()) return 0;
  std::string name, value;
  if (!SplitPlainAssignment(s.ProgramLines[L], name, value)) return 0;
  const std::string indf = IndirectDataRegister(s.Chip);
  const auto writes = std::count_if(replaced.begin(), replaced.end(),
                                    [](const Replaced& r) { return r.access != Access::Read; });
  const auto write = std::find_if(replaced.begin(), replaced.end(),
                                  [](const Replaced& r) { return r.access == Access::Write; });
  if (writes == 1 && write != replaced.end() && write->width == 1 && write->temp == name && linesAfter > 0 &&
      s.ProgramLines[L + linesAfter] == indf + " = " + name &&
      (IsDirectSource(s, value) || LeavesIndirectAlone(value))) {
    s.ProgramLines[L + linesAfter] = indf + " = " + value;
    DeleteLine(s, L);
    return 1;
  }
  if (writes == 0 && IsDirectTarget(s, name) && ReadLastElementFromIndf(s, L, replaced.back(), value)) {
    s.ProgramLines[L - 1] = name + " = " + value;
    return 1;
  }
  return 0;
}

// "IF condition THEN" (a FOR loop's test too) reads the element read last from INDF.
// Returns the lines removed (0 or 1).
int CompareWithoutTemporary(CompilerState& s, int L, const std::vector<Replaced>& replaced) {
  const std::string line = s.ProgramLines[L];
  if (!s.Optimise || replaced.empty() || s.ProgramLines.StatementAt(L).kind != StatementKind::If ||
      Right(line, 5) != " THEN")
    return 0;
  const bool writes = std::any_of(replaced.begin(), replaced.end(),
                                  [](const Replaced& r) { return r.access != Access::Read; });
  std::string condition = Mid(line, 4, static_cast<int>(line.size()) - 8);
  if (writes || !ReadLastElementFromIndf(s, L, replaced.back(), condition)) return 0;
  s.ProgramLines[L - 1] = "IF " + condition + " THEN";
  return 1;
}

// Compiles every reference of the line at L; returns the line to look at next.
int ProcessReferencesInLine(CompilerState& s, int L, bool indirectHighFixed) {
  SetCurrentLine(s, L);
  if (Left(s.ProgramLines[L], 1) == ";") return L + 1;
  s.ArrayTempCount = 0;
  int linesAfter = 0;
  std::vector<std::string> reads;  // every read set-up line written before the line
  std::vector<Replaced> replaced;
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

    const Access access = DirectionOf(line, s.ProgramLines.StatementAt(L), ref);
    s.ArrayTempCount++;
    const std::string temp = ElementTemporary(s, ref.row, s.ArrayTempCount);
    const std::string index = Mid(line, ref.open + 1, ref.close - ref.open - 1);
    CheckConstantIndex(s, ref.row, index, source);
    s.ProgramLines[L] = Left(line, ref.start - 1) + temp + Mid(line, ref.close + 1);

    const AccessLines lines = LinesFor(s, ref.row, index, temp, indirectHighFixed);
    replaced.push_back({access, temp, ElementWidth(s, ref.row)});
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
  if (StoreWithoutTemporary(s, L, replaced, linesAfter) > 0 || CompareWithoutTemporary(s, L, replaced) > 0)
    return L + linesAfter;
  linesAfter += RereadInLoopHead(s, L, reads);
  return L + 1 + linesAfter;
}

}  // namespace

namespace {

// A DIM line this pass declares: "DIM list" (arrays and bytes), or "DIM list AS type"
// that holds arrays alone (the variable declarations left the other lines).
bool IsArrayDim(const Statement& record) {
  if (record.kind != StatementKind::Dim) return false;
  const DimParts parts = ReadDimParts(record);
  if (!parts.hasAs) return true;
  std::vector<std::string> entries;
  if (!DimEntries(record, parts.list, entries)) return false;
  return std::all_of(entries.begin(), entries.end(), [](const std::string& e) { return Contains(e, "("); });
}

}  // namespace

void CreateArrays(CompilerState& s) {
  DeclareSystemParameterArray(s);
  std::map<std::string, LineOrigin> declaredAt;  // each array's first DIM line
  int L = 1;
  while (L <= s.ProgramLineCount) {
    const std::string line = s.ProgramLines[L];
    const Statement& record = s.ProgramLines.StatementAt(L);
    if (IsArrayDim(record)) {
      SetCurrentLine(s, L);
      std::vector<std::string> entries;
      std::string type;
      if (ReadElementType(s, line, record, type) && ReadDimList(s, line, record, entries)) {
        for (const std::string& entry : entries) {
          RecordArray(s, entry, type);
          declaredAt.emplace(Trim(Left(entry, InStr(entry, "(") - 1)), s.CurrentOrigin);
        }
      }
      DeleteLine(s, L);
      continue;
    }
    L++;
  }
  SortArraysBySize(s);
  for (int r = 1; r <= s.Arrays.Count(); r++) {
    if (s.Arrays.At(r).parameter) continue;
    const std::string name = s.Arrays.At(r).name;
    auto declared = declaredAt.find(name);
    s.CurrentOrigin = declared == declaredAt.end() ? LineOrigin{} : declared->second;
    DropStringVariableEntries(s, name);
    PlaceArray(s, r);
  }
  s.CurrentOrigin = {};
}

void ProcessArrayReferences(CompilerState& s) {
  int L = 1;
  const bool indirectHighFixed = IndirectHighStaysZero(s);
  while (L <= s.ProgramLineCount) L = ProcessReferencesInLine(s, L, indirectHighFixed);
}

}  // namespace kestrel
