#include "compiler/driver/tables.h"

#include <algorithm>

#include "compiler/frontend/statements.h"

namespace kestrel {

std::string& TextList::operator[](int index) {
  if (index < 0) {
    scratch_.clear();
    return scratch_;
  }
  Changed(index);
  while (index >= StoredSize()) InsertAt(StoredSize(), std::string());
  Entry& entry = items_[Physical(index)];
  entry.written = true;
  return entry.text;
}

namespace {

// The record that every line of a plain kind shares (an empty line, an assembler line, a
// ";" comment): it has no tokens, so no line needs one of its own.
const std::shared_ptr<const Statement>& PlainRecord(StatementKind kind) {
  static const std::shared_ptr<const Statement> records[] = {
      std::make_shared<const Statement>(ReadStatement("")),
      std::make_shared<const Statement>(ReadStatement(";")),
      std::make_shared<const Statement>(ReadStatement(" ")),
  };
  return records[kind == StatementKind::Empty ? 0 : kind == StatementKind::Comment ? 1 : 2];
}

}  // namespace

const Statement& TextList::StatementAt(int index) const {
  static const Statement empty;
  if (index < 0 || index >= StoredSize()) return empty;
  const Entry& entry = items_[Physical(index)];
  if (entry.record && entry.written && !entry.record->Matches(entry.text)) entry.record.reset();
  entry.written = false;
  if (entry.record) return *entry.record;
  if (IsPlainLine(entry.text)) entry.record = PlainRecord(PlainKindOf(entry.text));
  else entry.record = std::make_shared<const Statement>(ReadStatement(entry.text, entry.origin));
  return *entry.record;
}

const std::string& TextList::operator[](int index) const {
  static const std::string empty;
  if (index < 0 || index >= StoredSize()) return empty;
  return items_[Physical(index)].text;
}

const LineOrigin& TextList::OriginAt(int index) const {
  static const LineOrigin none;
  if (index < 0 || index >= StoredSize()) return none;
  return items_[Physical(index)].origin;
}

void TextList::SetOrigin(int index, LineOrigin origin) {
  if (index < 0) return;
  (*this)[index];  // grows the list to hold the entry
  items_[Physical(index)].origin = origin;
  items_[Physical(index)].record.reset();  // its tokens carry the origin
}

void TextList::MoveGapTo(size_t position) {
  // Without a gap nothing moves (and a string must not be moved onto itself).
  if (gapLength_ == 0) {
    gapStart_ = position;
    return;
  }
  if (position < gapStart_) {
    std::move_backward(items_.begin() + position, items_.begin() + gapStart_,
                       items_.begin() + gapStart_ + gapLength_);
  } else if (position > gapStart_) {
    std::move(items_.begin() + gapStart_ + gapLength_, items_.begin() + position + gapLength_,
              items_.begin() + gapStart_);
  }
  gapStart_ = position;
}

void TextList::WidenGap() {
  // Grown by a quarter into storage of exactly that size: a long program has a quarter
  // of a million lines, and letting the vector double would leave half of it unused.
  size_t extra = std::max<size_t>(16, items_.size() / 4);
  items_.reserve(items_.size() + extra);
  items_.insert(items_.begin() + gapStart_, extra, Entry());
  gapLength_ += extra;
}

void TextList::InsertAt(int index, std::string text, LineOrigin origin) {
  if (index < 0) index = 0;
  Changed(index);
  while (index > StoredSize()) InsertAt(StoredSize(), std::string());
  MoveGapTo(static_cast<size_t>(index));
  if (gapLength_ == 0) WidenGap();
  items_[gapStart_] = Entry{std::move(text), origin, nullptr, false};
  gapStart_++;
  gapLength_--;
}

void TextList::EraseAt(int index) {
  if (index < 0 || index >= StoredSize()) return;
  Changed(index);
  MoveGapTo(static_cast<size_t>(index));
  // The entry joins the gap: its text is released, not just emptied.
  std::string().swap(items_[gapStart_ + gapLength_].text);
  items_[gapStart_ + gapLength_].origin = {};
  items_[gapStart_ + gapLength_].record.reset();
  gapLength_++;
}

void TextList::Clear() {
  unchanged_ = 0;
  // The storage goes too: the program's lines are cleared once they are listed as
  // instructions, and would otherwise stay allocated beside the list.
  std::vector<Entry>().swap(items_);
  gapStart_ = 0;
  gapLength_ = 0;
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
