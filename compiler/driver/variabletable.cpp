#include "compiler/driver/variabletable.h"

#include <algorithm>
#include <numeric>

#include "compiler/driver/text.h"

namespace kestrel {

VarType VarType::Parse(const std::string& text) {
  const std::string upper = UCase(text);
  if (upper.empty()) return {};
  if (upper == "BYTE") return VariableKind::Byte;
  if (upper == "BIT") return VariableKind::Bit;
  if (upper == "WORD") return VariableKind::Word;
  if (upper == "INTEGER") return VariableKind::Integer;
  if (upper == "LONG") return VariableKind::Long;
  if (Left(upper, 6) != "STRING") return {};
  VarType type(VariableKind::String);
  const int star = InStr(upper, "*");
  if (star > 0) type.length = ValInt(Mid(upper, star + 1));
  return type;
}

std::string VarType::Text() const {
  switch (kind) {
    case VariableKind::Untyped: return "";
    case VariableKind::Byte: return "BYTE";
    case VariableKind::Bit: return "BIT";
    case VariableKind::Word: return "WORD";
    case VariableKind::Integer: return "INTEGER";
    case VariableKind::Long: return "LONG";
    case VariableKind::String: return length > 0 ? "STRING * " + IntText(length) : "STRING";
  }
  return "";
}

std::vector<std::string> HigherByteSuffixes(VarType type) {
  if (type.kind == VariableKind::Word || type.kind == VariableKind::Integer) return {"_H"};
  if (type.kind == VariableKind::Long) return {"_H", "_U", "_E"};
  return {};
}

// ---- rows ---------------------------------------------------------------------------------

const Variable& VariableTable::At(int row) const {
  static const Variable none;
  return row >= 1 && row <= Count() ? rows_[row - 1] : none;
}

bool VariableTable::Typed(VarType type) {
  return type.kind == VariableKind::Word || type.kind == VariableKind::Integer || type.kind == VariableKind::Long ||
         type.kind == VariableKind::Bit;
}

// A change to row `row`: the rows from there on are no longer known to be in order, and
// the typed names are built again when the change can alter them.
void VariableTable::Changed(int row, bool typed) {
  if (typed) typedStale_ = true;
  if (row <= sorted_) {
    sorted_ = row - 1;
    tailStale_ = true;
  }
}

void VariableTable::IndexRow(int row) {
  if (tailStale_ || row <= sorted_) return;
  std::vector<int>& list = tail_[UCase(rows_[row - 1].name)];
  list.insert(std::lower_bound(list.begin(), list.end(), row), row);
}

void VariableTable::UnindexRow(int row) {
  if (tailStale_ || row <= sorted_) return;
  auto found = tail_.find(UCase(rows_[row - 1].name));
  if (found == tail_.end()) return;
  std::vector<int>& list = found->second;
  list.erase(std::remove(list.begin(), list.end(), row), list.end());
  if (list.empty()) tail_.erase(found);
}

const std::unordered_map<std::string, std::vector<int>>& VariableTable::Tail() const {
  if (tailStale_) {
    tail_.clear();
    for (int row = sorted_ + 1; row <= Count(); row++) tail_[UCase(rows_[row - 1].name)].push_back(row);
    tailStale_ = false;
  }
  return tail_;
}

int VariableTable::Append(std::string name, VarType type) {
  if (Typed(type)) typedStale_ = true;
  rows_.push_back({std::move(name), type});
  IndexRow(Count());
  return Count();
}

void VariableTable::AppendOnce(const std::string& name) {
  if (FindNoCase(name) == 0) Append(name);
}

VariableTable::Declared VariableTable::Declare(const std::string& name, VarType type) {
  const int existing = Find(name);
  if (existing != 0) return TypeAt(existing) == type ? Declared::Present : Declared::Clash;
  Append(name, type);
  // An INTEGER or LONG declaration stays for its name apart from case: the bytes of
  // such a spelling are worked on as wide ones.
  VarType& declared = declared_[UCase(name)];
  if (!declared.IsWide() || type.IsWide()) {
    wideDeclarations_ += (type.IsWide() ? 1 : 0) - (declared.IsWide() ? 1 : 0);
    declared = type;
  }
  for (const std::string& suffix : HigherByteSuffixes(type)) Append(name + suffix);
  return Declared::Added;
}

void VariableTable::Rename(int row, std::string name) {
  if (row < 1 || row > Count()) return;
  UnindexRow(row);
  Changed(row, Typed(rows_[row - 1].type));
  rows_[row - 1].name = std::move(name);
  IndexRow(row);
}

void VariableTable::SetType(int row, VarType type) {
  if (row < 1 || row > Count()) return;
  if (Typed(rows_[row - 1].type) || Typed(type)) typedStale_ = true;
  rows_[row - 1].type = type;
}

void VariableTable::RemoveAt(int row) {
  if (row < 1 || row > Count()) return;
  Changed(row, Typed(rows_[row - 1].type));
  tailStale_ = true;  // the later rows change their numbers
  rows_.erase(rows_.begin() + (row - 1));
}

void VariableTable::ReplaceWithLast(int row) {
  if (row < 1 || row > Count()) return;
  if (row == Count()) {
    RemoveLast();
    return;
  }
  const int last = Count();
  UnindexRow(row);
  UnindexRow(last);
  Changed(row, Typed(rows_[row - 1].type) || Typed(rows_[last - 1].type));
  rows_[row - 1] = std::move(rows_[last - 1]);
  rows_.pop_back();
  IndexRow(row);
}

void VariableTable::RemoveLast() {
  if (rows_.empty()) return;
  UnindexRow(Count());
  Changed(Count(), Typed(rows_.back().type));
  rows_.pop_back();
}

void VariableTable::RemoveIf(const std::function<bool(const Variable&)>& drop) {
  const auto first = std::find_if(rows_.begin(), rows_.end(), drop);
  if (first == rows_.end()) return;
  Changed(static_cast<int>(first - rows_.begin()) + 1, false);
  for (auto row = first; row != rows_.end(); ++row)
    if (Typed(row->type) && drop(*row)) typedStale_ = true;
  rows_.erase(std::remove_if(first, rows_.end(), drop), rows_.end());
  tailStale_ = true;
}

void VariableTable::Clear() {
  rows_.clear();
  sorted_ = 0;
  tail_.clear();
  tailStale_ = false;
  typed_.clear();
  typedStale_ = false;
  declared_.clear();
  wideDeclarations_ = 0;
}

// ---- lookups ------------------------------------------------------------------------------

int VariableTable::FindNoCase(const std::string& name) const {
  // The sorted rows have one row per name apart from case: a search by halves finds it,
  // and it comes before any row of the name after them.
  int at = 1, end = sorted_ + 1;
  while (at < end) {
    const int mid = (at + end) / 2;
    if (CompareNoCase(rows_[mid - 1].name, name) < 0) at = mid + 1;
    else end = mid;
  }
  if (at <= sorted_ && EqualsNoCase(rows_[at - 1].name, name)) return at;
  const auto& tail = Tail();
  const auto found = tail.find(UCase(name));
  return found == tail.end() ? 0 : found->second.front();
}

int VariableTable::Find(const std::string& name) const {
  const int first = FindNoCase(name);
  if (first == 0 || rows_[first - 1].name == name) return first;
  const auto& tail = Tail();
  const auto found = tail.find(UCase(name));
  if (found == tail.end()) return 0;
  for (int row : found->second)
    if (rows_[row - 1].name == name) return row;
  return 0;
}

VarType VariableTable::TypeOf(const std::string& name) const { return TypeAt(Find(name)); }

VarType VariableTable::DeclaredType(const std::string& name) const {
  const auto found = declared_.find(UCase(name));
  return found == declared_.end() ? VarType() : found->second;
}

VariableKind VariableTable::DeclaredWideKind(const std::string& name) const {
  const VarType type = DeclaredType(name);
  return type.IsWide() ? type.kind : VariableKind::Untyped;
}

const std::unordered_map<std::string, VariableKind>& VariableTable::TypedNames() const {
  if (typedStale_) {
    typed_.clear();
    for (const Variable& row : rows_)
      if (Typed(row.type)) typed_.emplace(UCase(row.name), row.type.kind);
    typedStale_ = false;
  }
  return typed_;
}

// ---- sorting ------------------------------------------------------------------------------

// The number of leading rows whose names ascend strictly apart from case, given that
// the first `from` do: all of them when the table is sorted with one row per name.
int VariableTable::SortedRows(int from) const {
  int rows = std::max(from, 1);
  for (; rows < Count(); rows++)
    if (CompareNoCase(rows_[rows - 1].name, rows_[rows].name) >= 0) break;
  return std::min(rows, Count());
}

bool VariableTable::IsSorted() const { return rows_.empty() || SortedRows(sorted_) == Count(); }

namespace {

// Rows after the sorted ones that are cheaper to put into place one by one than to sort
// the whole table again; a pass that registers a few names per statement appends this many.
constexpr int kFewAppendedRows = 32;

// The kind a row gives its name among the typed names, Untyped for none.
VariableKind TypedKind(VarType type) {
  const VariableKind k = type.kind;
  return k == VariableKind::Word || k == VariableKind::Integer || k == VariableKind::Long || k == VariableKind::Bit
             ? k
             : VariableKind::Untyped;
}

}  // namespace

// After a merge of the rows of these names: the typed names change when a merged row's
// type differs from the one they held for its name, the type of its first typed row.
void VariableTable::CheckMergedTypes(const std::vector<int>& mergedRows) {
  if (typedStale_) return;
  for (int row : mergedRows) {
    const auto found = typed_.find(UCase(rows_[row - 1].name));
    const VariableKind before = found == typed_.end() ? VariableKind::Untyped : found->second;
    if (TypedKind(rows_[row - 1].type) != before) {
      typedStale_ = true;
      return;
    }
  }
}

// The sort and merge when rows 1..sorted are in order already: the rows after them go
// into place one by one, in their sorted order, each merging into a row of the same
// name as the full sort's merge would.
void VariableTable::PlaceAppendedRows(int sorted) {
  std::vector<Variable> appended(std::make_move_iterator(rows_.begin() + sorted),
                                 std::make_move_iterator(rows_.end()));
  rows_.resize(sorted);
  std::stable_sort(appended.begin(), appended.end(),
                   [](const Variable& a, const Variable& b) { return CompareNoCase(a.name, b.name) < 0; });
  std::vector<std::string> merged;  // names of rows that took in another
  const auto below = [](const Variable& v, const std::string& name) { return CompareNoCase(v.name, name) < 0; };
  for (Variable& row : appended) {
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), row.name, below);
    if (at != rows_.end() && EqualsNoCase(at->name, row.name)) {
      at->name = std::move(row.name);
      if (row.type.kind != VariableKind::Untyped) at->type = row.type;
      if (!typedStale_) merged.push_back(at->name);
      continue;
    }
    rows_.insert(at, std::move(row));
  }
  std::vector<int> mergedRows;
  for (const std::string& name : merged)
    mergedRows.push_back(static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), name, below) - rows_.begin()) + 1);
  CheckMergedTypes(mergedRows);
}

// The sort and merge in full.
void VariableTable::SortAllRows() {
  // A stable sort on the upper-cased names: names equal apart from case keep their
  // order, as with exchanging neighbours until none is out of order.
  std::vector<std::string> keys(rows_.size());
  for (size_t i = 0; i < rows_.size(); i++) keys[i] = UCase(rows_[i].name);
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });

  // Merge neighbours equal apart from case: the later spelling stays and inherits a
  // type that it lacks.
  Rows sortedRows;
  sortedRows.reserve(rows_.size());
  std::vector<int> mergedRows;
  const std::string* lastKey = nullptr;
  for (int i : order) {
    Variable& row = rows_[i];
    if (lastKey && *lastKey == keys[i]) {
      if (row.type.kind == VariableKind::Untyped) row.type = sortedRows.back().type;
      sortedRows.back() = std::move(row);
      if (mergedRows.empty() || mergedRows.back() != static_cast<int>(sortedRows.size()))
        mergedRows.push_back(static_cast<int>(sortedRows.size()));
      continue;
    }
    lastKey = &keys[i];
    sortedRows.push_back(std::move(row));
  }
  rows_ = std::move(sortedRows);
  CheckMergedTypes(mergedRows);
}

void VariableTable::Sort() {
  if (rows_.empty()) return;
  // Passes sort the table after each statement: mostly it is sorted already, or holds
  // a few new names at its end, and the rows that nothing changed since the last sort
  // need no look.
  const int sorted = SortedRows(sorted_);
  if (sorted == Count()) {
  } else if (Count() - sorted <= kFewAppendedRows) {
    PlaceAppendedRows(sorted);
  } else {
    SortAllRows();
  }
  sorted_ = Count();
  tail_.clear();
  tailStale_ = false;
}

}  // namespace kestrel
