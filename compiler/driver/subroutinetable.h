// The subroutine table: the routines of the subroutine store (the program's SUBs and
// FUNCTIONs, the library's, those the compiler writes), each with its declaration, the
// store lines of its body and where it came from; and the list of routines the program
// needs, which the usage analysis fills and the driver copies into the output.
//
// Rows are numbered from 1 in the order they were declared; none is ever removed. The
// names are indexed as declarations come and change, so a routine is found by its name
// without reading every row.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/driver/tables.h"

namespace kestrel {

struct Subroutine {
  std::string declaration;  // as written after SUB: "SHOW(A, B)", "FN_ADD(#NR A, B)", "INIT"
  // The declaration before its first "(", trimmed: the name a call gives ("SHOW").
  std::string name;
  // The name up to its first blank, trimmed: the label a call line's first word gives.
  std::string base;
  // The parameter list between the brackets (without the by-value mark #NR), split at
  // its commas and trimmed; empty when the routine takes none.
  std::vector<std::string> parameters;
  bool byValue = false;  // the list carries #NR: a call copies no value back
  int first = 0;         // the first and last line of the body in the subroutine store
  int last = 0;
  int file = 0;          // the row of SourceFiles the routine was read from; 0 for the compiler's
  LineOrigin origin;     // its SUB line; unknown for the compiler's routines
};

// A routine the program needs: the label it is put in under, and its row of the
// table; row 0 stands for a routine that gets an empty body.
struct RequiredRoutine {
  std::string label;
  int row = 0;
};

// The parts of a list between its commas, trimmed (a parameter list, the arguments of
// a call); one empty part for an empty list.
std::vector<std::string> SplitAtCommas(const std::string& list);

class SubroutineTable {
 public:
  using Rows = std::vector<Subroutine>;

  int Count() const { return static_cast<int>(rows_.size()); }
  // Row 1 to Count; any other row reads as an empty record.
  const Subroutine& At(int row) const;
  Rows::const_iterator begin() const { return rows_.begin(); }
  Rows::const_iterator end() const { return rows_.end(); }

  // Appends a routine; gives its row. Its last line is 0 until it is closed.
  int Declare(const std::string& declaration, int first = 0, int last = 0, int file = 0, LineOrigin origin = {});
  // A new declaration for the row (the name, the parameters and the index follow it).
  void SetDeclaration(int row, const std::string& declaration);
  void SetLines(int row, int first, int last);
  void SetLast(int row, int last) { SetLines(row, At(row).first, last); }

  // The first and last lines of every row after a store line was put in at position
  // (the lines from position on moved one down; a line directly after a body's last
  // line joins that body) or taken out of it.
  void LineInserted(int position);
  void LineDeleted(int position);

  // The first row whose name (Subroutine::name) is name exactly, or in any letter case;
  // 0 when none is.
  int Find(const std::string& name) const;
  int FindNoCase(const std::string& name) const;
  // The same by the base name (Subroutine::base); RowsWithBaseNoCase gives every row
  // of it, in table order.
  int FindBase(const std::string& base) const;
  int FindBaseNoCase(const std::string& base) const;
  const std::vector<int>& RowsWithBaseNoCase(const std::string& base) const;

  // ---- the routines the program needs ------------------------------------------------
  int RequiredCount() const { return static_cast<int>(required_.size()); }
  // Entry 1 to RequiredCount; any other reads as an empty entry.
  const RequiredRoutine& RequiredAt(int entry) const;
  const std::vector<RequiredRoutine>& Required() const { return required_; }
  // Lists the routine unless a label of its name (in any letter case) is listed;
  // true when it was added.
  bool Require(const std::string& label, int row);
  // Lists the routine even when its label is listed already.
  void AppendRequired(const std::string& label, int row);
  // The entry keeps its label but gets an empty body (row 0).
  void LeaveOutBody(int entry);
  // Orders the list by label (character codes; equal labels keep their order), and
  // merges equal neighbours into the later one.
  void SortRequired();
  void ClearRequired();
  // The rows of the listed routines.
  std::set<int> RequiredRows() const;

 private:
  using Index = std::unordered_map<std::string, std::vector<int>>;
  void AddToIndex(int row);
  void RemoveFromIndex(int row);

  Rows rows_;
  // The rows of each name and base name, exact and in capitals, in ascending order.
  Index byName_, byUpperName_, byBase_, byUpperBase_;
  std::vector<RequiredRoutine> required_;
  std::unordered_set<std::string> requiredUpper_;  // the listed labels in capitals
};

}  // namespace kestrel
