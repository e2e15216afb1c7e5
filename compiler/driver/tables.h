// Growable 1-based tables of text and numbers.
//
// Entries are numbered from 1 (entry 0 exists and normally stays empty). Writing an
// entry beyond the current end grows the table, so no table has a hard capacity; reading
// an entry that was never written gives empty text (or 0) and never reads outside the
// storage. The number of entries in use is kept by the owner in its own counter, as the
// passes expect.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kestrel {

struct Statement;  // compiler/frontend/statements.h

// Where a line comes from: the row of the source file in SourceFiles and the line in
// that file, counted from 1. File 0 is no file: code the compiler generates itself.
struct LineOrigin {
  int file = 0;
  int line = 0;
  bool Known() const { return file > 0 && line > 0; }
  bool operator==(const LineOrigin&) const = default;
};

class TextList {
 public:
  // Writable access; grows the list when needed. A negative index gives a scratch
  // entry that is not part of the list.
  std::string& operator[](int index);
  // Read-only access; entries that do not exist read as empty text.
  const std::string& operator[](int index) const;
  const std::string& Get(int index) const { return (*this)[index]; }

  // The origin of an entry: where its line comes from. It stays with the entry while
  // its text is rewritten and while entries are inserted or erased before it.
  const LineOrigin& OriginAt(int index) const;
  void SetOrigin(int index, LineOrigin origin);

  // The statement record of an entry (compiler/frontend/statements.h), read from its
  // text when first asked and kept until the entry is written again: an entry handed
  // out for writing is read again only when its text has changed.
  const Statement& StatementAt(int index) const;

  // Inserts before index, moving later entries down; EraseAt moves them up. The
  // entries are kept in a gap buffer, so a pass that inserts or deletes as it walks
  // down the list pays for the distance between edits, not for the whole list.
  void InsertAt(int index, std::string text, LineOrigin origin = {});
  void EraseAt(int index);
  void Clear();
  // Number of entries stored (entry 0 included).
  int StoredSize() const { return static_cast<int>(items_.size() - gapLength_); }

  // Entries 1 to the returned number are as they were at the last MarkUnchanged(rows):
  // the number falls below any entry handed out for writing, inserted or erased since.
  // A table kept sorted by its owner need not be checked again up to there.
  int UnchangedRows() const { return unchanged_; }
  void MarkUnchanged(int rows) { unchanged_ = rows; }

 private:
  size_t Physical(int index) const {
    size_t i = static_cast<size_t>(index);
    return i < gapStart_ ? i : i + gapLength_;
  }
  void MoveGapTo(size_t position);
  void WidenGap();

  void Changed(int index) {
    if (index <= unchanged_) unchanged_ = index > 0 ? index - 1 : 0;
  }

  struct Entry {
    std::string text;
    LineOrigin origin;
    // The record of the text, and whether the text was handed out for writing since it
    // was read (then the record holds only while the text is what it was read from).
    mutable std::shared_ptr<const Statement> record;
    mutable bool written = false;
  };
  std::vector<Entry> items_;
  size_t gapStart_ = 0;   // logical position of the gap
  size_t gapLength_ = 0;  // unused entries in items_ at gapStart_
  int unchanged_ = 0;     // see UnchangedRows
  std::string scratch_;
};

class IntList {
 public:
  int& operator[](int index);
  int operator[](int index) const;
  void Clear() { items_.clear(); }
  void Resize(int size) { items_.assign(size > 0 ? size : 0, 0); }
  int StoredSize() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<int> items_;
  int scratch_ = 0;
};

// Rows of Columns text columns, both numbered from 1 (row 0 and column 0 exist).
template <int Columns>
class TextGrid {
 public:
  std::string& operator()(int row, int column) {
    if (row < 0 || column < 0 || column > Columns) {
      scratch_.clear();
      return scratch_;
    }
    if (row >= static_cast<int>(rows_.size())) rows_.resize(row + 1);
    return rows_[row][column];
  }
  const std::string& operator()(int row, int column) const {
    static const std::string empty;
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column > Columns)
      return empty;
    return rows_[row][column];
  }
  void Clear() { rows_.clear(); }

 private:
  std::vector<std::array<std::string, Columns + 1>> rows_;
  std::string scratch_;
};

}  // namespace kestrel
