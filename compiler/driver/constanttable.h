// The constant table: the program's defines (#DEFINE, those a script assigns, those the
// compiler adds for the chip and its peripherals), each with the text that takes its
// name's place.
//
// Rows are numbered from 1 and keep the order they were added in: a name is replaced
// in that order, and the first row of a name is the one that counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrel {

struct Constant {
  std::string name;
  std::string value;  // put in place of the name, as written
  int file = 0;       // the row of SourceFiles whose start-up routine a use needs; 0 for none
  // The value when it is a whole number written in decimal ("12", "-3"); none otherwise.
  std::optional<long long> number;
};

class ConstantTable {
 public:
  using Rows = std::vector<Constant>;

  int Count() const { return static_cast<int>(rows_.size()); }
  // Row 1 to Count; any other row reads as an empty record.
  const Constant& At(int row) const;
  Rows::const_iterator begin() const { return rows_.begin(); }
  Rows::const_iterator end() const { return rows_.end(); }

  // Appends a row without looking for the name; gives its number.
  int Add(std::string name, std::string value, int file = 0);
  // Gives the first row named exactly name the value, or appends a row for it.
  void Define(const std::string& name, std::string value);
  void SetValue(int row, std::string value);

  // The first row named name, in exactly that case or in any; 0 when there is none.
  int Find(const std::string& name) const;
  int FindNoCase(const std::string& name) const;
  bool Has(const std::string& name) const { return Find(name) != 0; }

  // Keeps rows 1 to count only.
  void KeepFirst(int count);
  void Clear() { rows_.clear(); }

 private:
  Rows rows_;
};

}  // namespace kestrel
