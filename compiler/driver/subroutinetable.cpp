/*
 * Keeps the routine records in a vector addressed by rows from 1, beside four hash indexes that
 * lead from the name and the base name, exact and in capitals, to row lists. A record's
 * declaration and the fields read from it change through SetDeclaration, which takes the old keys
 * out of the indexes, rewrites the record and puts the new keys in. Lookups give the front of a
 * row list, so the routine declared first wins. The list of needed routines is separate: a vector
 * holds its order, and a set of capitalised labels lets Require refuse repeats.
 */
#include "compiler/driver/subroutinetable.h"

#include <algorithm>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// The declaration before its first "(", and that up to its first blank, trimmed.
std::string NameOf(const std::string& declaration) { return Trim(declaration.substr(0, declaration.find('('))); }

// For "LOG FAST(A)" NameOf gives "LOG FAST" and this gives "LOG". Without a bracket or blank, find
// gives npos and substr takes the whole text.
std::string BaseOf(const std::string& declaration) {
  const std::string name = declaration.substr(0, declaration.find('('));
  return Trim(name.substr(0, name.find(' ')));
}

// Reads the parameter list of the declaration into the record.
void ReadParameters(Subroutine& routine) {
  // SetDeclaration reuses the record, so the old parameters must go before the early return for a
  // declaration without brackets.
  routine.parameters.clear();
  routine.byValue = false;
  const size_t open = routine.declaration.find('(');
  if (open == std::string::npos) return;
  std::string list = routine.declaration.substr(open + 1);
  if (Contains(list, "#NR")) {
    routine.byValue = true;
    Replace(list, "#NR", "");
  }
  // "FN_ADD(#NR A, B)" arrives here as " A, B)", becomes "A, B" and is split into "A" and "B".
  list = Trim(list);
  if (!list.empty() && list.back() == ')') list.pop_back();
  // SplitAtCommas gives one empty part for an empty list, which would make "INIT()" a routine with
  // one parameter.
  if (!Trim(list).empty()) routine.parameters = SplitAtCommas(list);
}

// A redeclared row can be lower than those already listed: 3 put into {2, 5} gives {2, 3, 5}.
void Insert(std::vector<int>& rows, int row) { rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row); }

void Erase(std::unordered_map<std::string, std::vector<int>>& index, const std::string& key, int row) {
  auto found = index.find(key);
  if (found == index.end()) return;
  std::vector<int>& rows = found->second;
  rows.erase(std::remove(rows.begin(), rows.end(), row), rows.end());
  // FirstOf takes front() of any list it finds, so an emptied list must leave the index.
  if (rows.empty()) index.erase(found);
}

int FirstOf(const std::unordered_map<std::string, std::vector<int>>& index, const std::string& key) {
  auto found = index.find(key);
  return found == index.end() ? 0 : found->second.front();
}

}  // namespace

std::vector<std::string> SplitAtCommas(const std::string& list) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
    parts.push_back(Trim(list.substr(start, comma - start)));
    start = comma + 1;
  }
  parts.push_back(Trim(list.substr(start)));
  return parts;
}

// The reference points into rows_, so a Declare that makes the vector grow invalidates it.
const Subroutine& SubroutineTable::At(int row) const {
  static const Subroutine none;
  return row >= 1 && row <= Count() ? rows_[row - 1] : none;
}

int SubroutineTable::Declare(const std::string& declaration, int first, int last, int file, LineOrigin origin) {
  Subroutine routine;
  routine.first = first;
  routine.last = last;
  routine.file = file;
  routine.origin = origin;
  rows_.push_back(std::move(routine));
  // The new record's name is still empty and its row is in no index, so the removal in
  // SetDeclaration changes nothing.
  SetDeclaration(Count(), declaration);
  return Count();
}

void SubroutineTable::SetDeclaration(int row, const std::string& declaration) {
  if (row < 1 || row > Count()) return;
  // Must come before the record is rewritten: the old keys are read from its name and base.
  RemoveFromIndex(row);
  Subroutine& routine = rows_[row - 1];
  routine.declaration = declaration;
  routine.name = NameOf(declaration);
  routine.base = BaseOf(declaration);
  ReadParameters(routine);
  AddToIndex(row);
}

void SubroutineTable::SetLines(int row, int first, int last) {
  if (row < 1 || row > Count()) return;
  rows_[row - 1].first = first;
  rows_[row - 1].last = last;
}

void SubroutineTable::LineInserted(int position) {
  for (Subroutine& routine : rows_) {
    if (routine.first >= position) routine.first++;
    // With bodies 10-20 and 21-30, an insertion at 21 gives 10-21 and 22-31.
    if (routine.last > position - 2) routine.last++;
  }
}

void SubroutineTable::LineDeleted(int position) {
  for (Subroutine& routine : rows_) {
    if (routine.first > position) routine.first--;
    if (routine.last >= position) routine.last--;
  }
}

int SubroutineTable::Find(const std::string& name) const { return FirstOf(byName_, name); }

int SubroutineTable::FindNoCase(const std::string& name) const { return FirstOf(byUpperName_, UCase(name)); }

int SubroutineTable::FindBase(const std::string& base) const { return FirstOf(byBase_, base); }

int SubroutineTable::FindBaseNoCase(const std::string& base) const { return FirstOf(byUpperBase_, UCase(base)); }

// The list belongs to the index, so a loop over it must not redeclare a routine of that base:
// SetDeclaration would alter or destroy the list.
const std::vector<int>& SubroutineTable::RowsWithBaseNoCase(const std::string& base) const {
  static const std::vector<int> none;
  auto found = byUpperBase_.find(UCase(base));
  return found == byUpperBase_.end() ? none : found->second;
}

void SubroutineTable::AddToIndex(int row) {
  const Subroutine& routine = rows_[row - 1];
  Insert(byName_[routine.name], row);
  Insert(byUpperName_[UCase(routine.name)], row);
  Insert(byBase_[routine.base], row);
  Insert(byUpperBase_[UCase(routine.base)], row);
}

void SubroutineTable::RemoveFromIndex(int row) {
  const Subroutine& routine = rows_[row - 1];
  Erase(byName_, routine.name, row);
  Erase(byUpperName_, UCase(routine.name), row);
  Erase(byBase_, routine.base, row);
  Erase(byUpperBase_, UCase(routine.base), row);
}

const RequiredRoutine& SubroutineTable::RequiredAt(int entry) const {
  static const RequiredRoutine none;
  return entry >= 1 && entry <= RequiredCount() ? required_[entry - 1] : none;
}

bool SubroutineTable::Require(const std::string& label, int row) {
  if (!requiredUpper_.insert(UCase(label)).second) return false;
  required_.push_back({label, row});
  return true;
}

void SubroutineTable::AppendRequired(const std::string& label, int row) {
  // Marks the label as listed, so a later Require of it adds nothing.
  requiredUpper_.insert(UCase(label));
  required_.push_back({label, row});
}

void SubroutineTable::LeaveOutBody(int entry) {
  // The label stays in requiredUpper_, so Require cannot list the routine again with a body.
  if (entry >= 1 && entry <= RequiredCount()) required_[entry - 1].row = 0;
}

// SHOW row 3, ADD row 1, SHOW row 0 becomes ADD row 1, SHOW row 0. Labels that differ in letter
// case stay separate entries.
void SubroutineTable::SortRequired() {
  std::stable_sort(required_.begin(), required_.end(),
                   [](const RequiredRoutine& a, const RequiredRoutine& b) { return a.label < b.label; });
  // Of a run of equal labels the last entry stays.
  std::vector<RequiredRoutine> merged;
  for (size_t i = 0; i < required_.size(); i++)
    if (i + 1 == required_.size() || required_[i].label != required_[i + 1].label)
      merged.push_back(std::move(required_[i]));
  required_ = std::move(merged);
}

void SubroutineTable::ClearRequired() {
  required_.clear();
  // Labels left in the set would make Require refuse them for the emptied list.
  requiredUpper_.clear();
}

std::set<int> SubroutineTable::RequiredRows() const {
  std::set<int> rows;
  // An entry without a body contributes row 0 to the set.
  for (const RequiredRoutine& entry : required_) rows.insert(entry.row);
  return rows;
}

}  // namespace kestrel
