// SELECT CASE as a lookup table. When every CASE lists byte constants (values or
// ranges `a TO b`) and its only line gives the same byte variable a constant, and
// CASE ELSE (if any) does the same, the CASEs are one table of retlw lines indexed by
// the selector less the lowest value:
//
//   SELECT CASE K          movf K, W (or movlw 3 / subwf K, W when the lowest is 3)
//   CASE 0: X = 7            sublw <span - 1>         C: the selector is in the table
//   CASE 1, 2: X = 9         movlw <CASE ELSE value>  (movlw leaves C as it is)
//   CASE ELSE: X = 1         btfsc STATUS, C
//   END SELECT               call SysSelectTable1     W: the table's value
//                            movwf X
//                            goto SysSelectEnd1
//                          SysSelectTable1            the table, reached only by the call
//                            ...                      PCLATH:PCL, or brw on the enhanced core
//                            retlw 7 / retlw 9 / retlw 9
//                          SysSelectEnd1
//
// Without CASE ELSE a selector outside the table jumps to the end (then the CASEs must
// fill the table: no value is missing between the lowest and the highest). The classic
// core's jump adds the table's address to the selector in 16 bits, so the table may lie
// anywhere and cross a 256-word boundary; the enhanced core's brw jumps relative to itself.
#include "compiler/commands/selecttable.h"

#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "compiler/chip/chipmodel.h"
#include "compiler/chip/variables.h"
#include "compiler/commands/arrays.h"
#include "compiler/driver/text.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"

namespace kestrel {

namespace {

// A table longer than this, or than kSpreadCases times the values the CASEs name, is
// left to the tests one by one.
constexpr int kMaxTableEntries = 128;
constexpr int kSpreadCases = 2;
// Fewer CASE values than this are as short tested one by one.
constexpr int kLeastCaseValues = 3;

bool IsName(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!ContinuesWord(c)) return false;
  return true;
}

// A byte a movwf can write: a register of the chip or a byte variable (no bit, word,
// wider or string variable, and no array).
bool IsByteTarget(const CompilerState& s, const std::string& name) {
  if (!IsName(name) || IsConstant(name)) return false;
  if (HasRegister(s.Chip, name)) return true;
  if (FindArray(s, name) != 0 || FindArray(s, UCase(name)) != 0) return false;
  const int row = FindVariableRow(s, name, true);
  const VariableKind kind = s.Variables.TypeAt(row).kind;
  return row == 0 || kind == VariableKind::Untyped || kind == VariableKind::Byte;
}

struct Assignment {
  std::string target;
  int value = 0;
};

// "NAME = constant" with a byte target and a byte constant.
std::optional<Assignment> ConstantAssignment(const CompilerState& s, const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const std::string target = Trim(line.substr(0, equals));
  const std::optional<int> value = ByteConstant(line.substr(equals + 1));
  if (!value || !IsByteTarget(s, target)) return std::nullopt;
  return Assignment{target, *value};
}

// The values one item of a CASE line stands for: a constant or a range of constants.
bool AddItemValues(const Statement& line, const CaseItem& item, std::vector<int>& values) {
  if (item.form == CaseItem::Form::Comparison) return false;
  if (item.form == CaseItem::Form::Value) {
    const std::optional<int> value = ByteConstant(line.Text(item.value));
    if (value) values.push_back(*value);
    return value.has_value();
  }
  const std::optional<int> low = ByteConstant(line.Text(item.value)), high = ByteConstant(line.Text(item.high));
  if (!low || !high || *low > *high) return false;
  for (int v = *low; v <= *high; v++) values.push_back(v);
  return true;
}

// What a table SELECT holds: the value each selector value gives (the first CASE that
// names it wins), the CASE ELSE value, the variable they go to.
struct TableShape {
  std::string markers;  // the defines' start-up markers of the lines (";STARTUP1")
  std::string target;
  std::map<int, int> entries;
  std::optional<int> otherwise;
  int caseValues = 0;
};

// The shape of the SELECT's CASE lines, or nothing when they are not a table's.
std::optional<TableShape> ReadShape(const CompilerState& s, const std::vector<std::string>& body) {
  TableShape shape;
  // The text of line k without its markers, which are kept for the table's first line.
  auto text = [&](size_t k) {
    const size_t marker = body[k].find(";STARTUP");
    if (marker == std::string::npos) return Trim(body[k]);
    shape.markers += body[k].substr(marker);
    return Trim(body[k].substr(0, marker));
  };
  for (size_t k = 0; k < body.size(); k += 2) {
    const std::string caseLine = text(k);
    if (BlockRoleOf(caseLine, BlockKind::Select) != BlockRole::Middle || k + 1 >= body.size()) return std::nullopt;
    const std::optional<Assignment> assignment = ConstantAssignment(s, text(k + 1));
    if (!assignment) return std::nullopt;
    if (shape.target.empty()) shape.target = assignment->target;
    if (!EqualsNoCase(shape.target, assignment->target) || shape.otherwise) return std::nullopt;
    const Statement record = ReadStatement(caseLine);
    if (IsCaseElse(record)) {
      shape.otherwise = assignment->value;
      continue;
    }
    std::vector<int> values;
    for (const CaseItem& item : CaseItems(record))
      if (!AddItemValues(record, item, values)) return std::nullopt;
    for (int v : values) {
      shape.entries.emplace(v, assignment->value);
      shape.caseValues++;
    }
  }
  if (shape.entries.empty()) return std::nullopt;
  return shape;
}

bool WorthATable(const TableShape& shape) {
  const int low = shape.entries.begin()->first, high = shape.entries.rbegin()->first;
  const int span = high - low + 1;
  const bool full = static_cast<int>(shape.entries.size()) == span;
  if (!full && !shape.otherwise) return false;  // a missing value would have to leave X as it is
  if (shape.caseValues < kLeastCaseValues || span > kMaxTableEntries) return false;
  return span <= kSpreadCases * static_cast<int>(shape.entries.size());
}

// Every routine returns in bank 0 (the bank selection after a call counts on it), the
// retlw lines too: the bank is selected again after the selector is read.
constexpr const char* kBankOfReturn = " banksel STATUS";

// The routine the table's call reaches: the jump into the retlw lines.
void AppendTableRoutine(const CompilerState& s, const TableShape& shape, const std::string& selector, int number,
                        std::vector<std::string>& lines) {
  const int low = shape.entries.begin()->first, high = shape.entries.rbegin()->first;
  const std::string table = "SysSelectTable" + IntText(number), data = "SysSelectData" + IntText(number);
  lines.push_back(table);
  if (IsEnhancedCore(s.Chip)) {
    lines.push_back(" movf " + selector + ", W");
    lines.push_back(kBankOfReturn);
    if (low != 0) lines.push_back(" addlw " + IntText(256 - low));
    lines.push_back(" brw");
    lines.push_back(data);
  } else {
    lines.push_back(" movlw high " + data);
    lines.push_back(" movwf PCLATH");
    if (low != 0) {
      lines.push_back(" movlw " + IntText(low));
      lines.push_back(" subwf " + selector + ", W");
      lines.push_back(" addlw low " + data);
    } else {
      lines.push_back(" movlw low " + data);
      lines.push_back(" addwf " + selector + ", W");
    }
    lines.push_back(kBankOfReturn);
    lines.push_back(" btfsc STATUS, C");
    lines.push_back(" incf PCLATH, F");
    lines.push_back(" movwf PCL");
    lines.push_back(data);
  }
  for (int v = low; v <= high; v++) {
    const auto entry = shape.entries.find(v);
    lines.push_back(" retlw " + IntText(entry != shape.entries.end() ? entry->second : *shape.otherwise));
  }
}

}  // namespace

std::optional<int> ByteConstant(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty() || t.find_first_of("-. ") != std::string::npos || !IsConstant(t)) return std::nullopt;
  const double value = ConstantValue(t);
  if (value < 0 || value > 255 || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::vector<std::string>> SelectAsTable(CompilerState& s, const std::string& selector,
                                                      const std::vector<std::string>& body, int number) {
  const std::optional<TableShape> shape = ReadShape(s, body);
  if (!shape || !WorthATable(*shape)) return std::nullopt;
  // The two are named only in instruction lines, which declare no variable.
  for (const std::string& name : {selector, shape->target})
    if (!HasRegister(s.Chip, name)) AddVariableOnce(s, name);
  const int low = shape->entries.begin()->first, high = shape->entries.rbegin()->first;
  const std::string end = "SysSelectEnd" + IntText(number);
  std::vector<std::string> lines;
  // C is set when the selector less the lowest value is at most span - 1.
  if (low != 0) {
    lines.push_back(" movlw " + IntText(low));
    lines.push_back(" subwf " + selector + ", W");
  } else {
    lines.push_back(" movf " + selector + ", W");
  }
  lines.push_back(" sublw " + IntText(high - low));
  if (shape->otherwise) {
    lines.push_back(" movlw " + IntText(*shape->otherwise));
    lines.push_back(" btfsc STATUS, C");
  } else {
    lines.push_back(" btfss STATUS, C");
    lines.push_back(" goto " + end);
  }
  lines.push_back(" call SysSelectTable" + IntText(number));
  lines.push_back(" movwf " + shape->target);
  lines.push_back(" goto " + end);
  AppendTableRoutine(s, *shape, selector, number, lines);
  lines.push_back(end);
  lines.front() += shape->markers;
  return lines;
}

}  // namespace kestrel
