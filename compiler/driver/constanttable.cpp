/*
 * Stores each define's text together with its value as a number. Rows can be changed only through
 * Add and SetValue, which both parse the text anew, so the two never disagree. Searches run from
 * the first row and stop at the first match.
 */
#include "compiler/driver/constanttable.h"

#include <cctype>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// A whole number in decimal, with a sign or none, that 64 bits hold.
std::optional<long long> DecimalNumber(const std::string& text) {
  const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  // Refuses "" and "-" as well as more than 18 digits, leading zeros included: 18 nines still fit
  // in 64 bits, so stoll cannot overflow.
  if (text.size() == digits || text.size() - digits > 18) return std::nullopt;
  for (size_t i = digits; i < text.size(); i++)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  return std::stoll(text);
}

}  // namespace

const Constant& ConstantTable::At(int row) const {
  static const Constant none;
  return row >= 1 && row <= Count() ? rows_[row - 1] : none;
}

int ConstantTable::Add(std::string name, std::string value, int file) {
  // Parsed before the move below empties value.
  const std::optional<long long> number = DecimalNumber(value);
  rows_.push_back({std::move(name), std::move(value), file, number});
  return Count();
}

void ConstantTable::SetValue(int row, std::string value) {
  if (row < 1 || row > Count()) return;
  rows_[row - 1].number = DecimalNumber(value);
  rows_[row - 1].value = std::move(value);
}

void ConstantTable::Define(const std::string& name, std::string value) {
  const int row = Find(name);
  if (row != 0) {
    // Later rows of the same name keep their old text.
    SetValue(row, std::move(value));
  } else {
    Add(name, std::move(value));
  }
}

int ConstantTable::Find(const std::string& name) const {
  for (size_t i = 0; i < rows_.size(); i++)
    if (rows_[i].name == name) return static_cast<int>(i) + 1;
  return 0;
}

int ConstantTable::FindNoCase(const std::string& name) const {
  for (size_t i = 0; i < rows_.size(); i++)
    if (EqualsNoCase(rows_[i].name, name)) return static_cast<int>(i) + 1;
  return 0;
}

void ConstantTable::KeepFirst(int count) {
  // Without the check a larger count would append empty rows, and a negative one would turn into a
  // huge size.
  if (count >= 0 && count < Count()) rows_.resize(count);
}

}  // namespace kestrel
