// The array table: the arrays a program declares with DIM and the array parameters of
// its SUBs, each with the type of its elements, its size and, once placed, its address.
//
// Rows are numbered from 1. The array pass orders them largest first before it gives
// them their addresses.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/variabletable.h"

namespace kestrel {

struct ArrayRecord {
  std::string name;
  int address = 0;          // the first element's address once the array is placed; 0 before
  int bytes = 0;            // the size in bytes; 0 for a parameter, which has no storage
  bool parameter = false;   // a SUB's array parameter: reached through its handler
  VarType element;          // Untyped for bytes, else WORD, INTEGER or LONG
};

class ArrayTable {
 public:
  using Rows = std::vector<ArrayRecord>;

  int Count() const { return static_cast<int>(rows_.size()); }
  // Row 1 to Count; any other row reads as an empty record.
  const ArrayRecord& At(int row) const;
  // Row 1 to Count for changing; any other row gives a scratch record.
  ArrayRecord& Edit(int row);
  Rows::const_iterator begin() const { return rows_.begin(); }
  Rows::const_iterator end() const { return rows_.end(); }

  // Appends an array declared with DIM, or an array parameter; gives its row.
  int AddDeclared(std::string name, int bytes, VarType element);
  int AddParameter(std::string name, VarType element);

  // The first row named exactly name, or in any letter case; 0 when there is none.
  int Find(const std::string& name) const;
  int FindNoCase(const std::string& name) const;

  // Orders the rows by size, largest first; rows of equal size keep their order.
  void SortBySize();
  void Clear() { rows_.clear(); }

 private:
  Rows rows_;
  ArrayRecord scratch_;
};

// The bytes of one element of an array whose elements are of the type: 1 for bytes, 2
// for a WORD or INTEGER, 4 for a LONG.
int ElementBytes(VarType element);

}  // namespace kestrel
