/*
 * Keeps the arrays in one vector, row n at index n - 1, which leaves row 0 free to mean that a
 * search found nothing. SortBySize moves the records, so a row number taken before it may name
 * another array afterwards.
 */
#include "compiler/driver/arraytable.h"

#include <algorithm>

#include "compiler/driver/namedrows.h"

namespace kestrel {

const ArrayRecord& ArrayTable::At(int row) const {
  static const ArrayRecord none;
  return row >= 1 && row <= Count() ? rows_[row - 1] : none;
}

ArrayRecord& ArrayTable::Edit(int row) {
  if (row >= 1 && row <= Count()) return rows_[row - 1];
  // Emptied on each call, so what was written to one bad row never shows up in the next.
  scratch_ = ArrayRecord();
  return scratch_;
}

int ArrayTable::AddDeclared(std::string name, int bytes, VarType element) {
  rows_.push_back({std::move(name), 0, bytes, false, element});
  return Count();
}

int ArrayTable::AddParameter(std::string name, VarType element) {
  rows_.push_back({std::move(name), 0, 0, true, element});
  return Count();
}

int ArrayTable::Find(const std::string& name) const { return FirstRowNamed(rows_, name, false); }

int ArrayTable::FindNoCase(const std::string& name) const { return FirstRowNamed(rows_, name, true); }

void ArrayTable::SortBySize() {
  // Parameters count 0 bytes and so land behind the arrays that have a size.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const ArrayRecord& a, const ArrayRecord& b) { return a.bytes > b.bytes; });
}

int ElementBytes(VarType element) {
  switch (element.kind) {
    case VariableKind::Word:
    case VariableKind::Integer: return 2;
    case VariableKind::Long: return 4;
    default: return 1;
  }
}

}  // namespace kestrel
