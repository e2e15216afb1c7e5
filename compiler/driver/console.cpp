#include "compiler/driver/console.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace kestrel {

Console::Console() : out_(&std::cout), ansi_(isatty(fileno(stdout)) != 0) {}

Console::Console(std::ostream& out, bool ansi) : out_(&out), ansi_(ansi) {}

Console Console::StandardError() { return Console(std::cerr, isatty(fileno(stderr)) != 0); }

void Console::Print(const std::string& text) {
  if (!text.empty() && !pendingText_.empty()) FlushPendingColumnText();
  *out_ << text;
  column_ += static_cast<int>(text.size());
}

void Console::PrintLine(const std::string& text) {
  Print(text);
  FlushPendingColumnText();
  *out_ << '\n';
  out_->flush();
  column_ = 1;
}

void Console::PrintAtColumn(int column, const std::string& text) {
  if (ansi_) {
    *out_ << "\x1b[" << column << 'G' << text;
    out_->flush();
    column_ = column + static_cast<int>(text.size());
    return;
  }
  // Plain text: progress figures overwrite each other on a terminal, so only the
  // last one before the line ends is written.
  pendingColumn_ = column;
  pendingText_ = text;
}

void Console::FlushPendingColumnText() {
  if (pendingText_.empty()) return;
  int pad = pendingColumn_ - column_;
  *out_ << std::string(pad > 0 ? pad : 1, ' ') << pendingText_;
  column_ += (pad > 0 ? pad : 1) + static_cast<int>(pendingText_.size());
  pendingText_.clear();
}

void Console::ClearScreen() {
  if (!ansi_) return;
  *out_ << "\x1b[2J\x1b[H";
  out_->flush();
  column_ = 1;
}

void Console::SetColours(int foreground, int background) {
  if (!ansi_) return;
  // Light grey on black is the console's normal colouring: give the terminal back
  // its own colours.
  if (foreground == 7 && background == 0) {
    *out_ << "\x1b[0m";
    out_->flush();
    return;
  }
  // Palette order of the text console: black, blue, green, cyan, red, magenta,
  // brown, light grey; 8..15 are the bright forms.
  static const int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int fg = kAnsiOrder[foreground & 7] + ((foreground & 8) ? 90 : 30);
  int bg = kAnsiOrder[background & 7] + ((background & 8) ? 100 : 40);
  *out_ << "\x1b[" << fg << ';' << bg << 'm';
  out_->flush();
}

}  // namespace kestrel
