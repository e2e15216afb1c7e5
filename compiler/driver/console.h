// The console: lines, column moves, screen clearing and colours.
//
// On a terminal the screen is cleared, coloured and the cursor moved with ANSI
// sequences. When the output goes to a pipe or a file the same lines are printed as
// plain text: no escape codes, and a figure printed "at column 60" is padded there with
// blanks, keeping only the last figure printed before the line ends.
#pragma once

#include <iosfwd>
#include <string>

namespace kestrel {

class Console {
 public:
  // Writes to standard output; escape codes only when it is a terminal.
  Console();
  // Writes to the given stream; escape codes only when ansi is true.
  Console(std::ostream& out, bool ansi);
  // Writes to standard error; escape codes only when it is a terminal.
  static Console StandardError();

  void Print(const std::string& text);      // without ending the line
  void PrintLine(const std::string& text = "");
  void EndLine() { PrintLine(); }
  // Writes text starting at the given column (1-based) of the current line.
  void PrintAtColumn(int column, const std::string& text);
  void ClearScreen();
  // Colours of the standard 16-colour text palette.
  void SetColours(int foreground, int background);

  bool Ansi() const { return ansi_; }

 private:
  void FlushPendingColumnText();

  std::ostream* out_;
  bool ansi_;
  int column_ = 1;             // column the next character goes to
  int pendingColumn_ = 0;      // plain mode: a column figure waiting for the line end
  std::string pendingText_;
};

}  // namespace kestrel
