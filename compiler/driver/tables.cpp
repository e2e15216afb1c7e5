#include "compiler/driver/tables.h"

namespace kestrel {

std::string& TextList::operator[](int index) {
  if (index < 0) {
    scratch_.clear();
    return scratch_;
  }
  if (index >= static_cast<int>(items_.size())) items_.resize(index + 1);
  return items_[index];
}

const std::string& TextList::operator[](int index) const {
  static const std::string empty;
  if (index < 0 || index >= static_cast<int>(items_.size())) return empty;
  return items_[index];
}

void TextList::InsertAt(int index, std::string text) {
  if (index < 1) index = 1;
  if (index > static_cast<int>(items_.size())) items_.resize(index);
  items_.insert(items_.begin() + index, std::move(text));
}

void TextList::EraseAt(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_.erase(items_.begin() + index);
}

int& IntList::operator[](int index) {
  if (index < 0) {
    scratch_ = 0;
    return scratch_;
  }
  if (index >= static_cast<int>(items_.size())) items_.resize(index + 1, 0);
  return items_[index];
}

int IntList::operator[](int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return 0;
  return items_[index];
}

}  // namespace kestrel
