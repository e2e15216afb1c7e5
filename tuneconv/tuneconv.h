// The NQC song importer: turns PlayTone(...) and Wait(...) statements of a tune that
// Brick's Music Studio exported as NQC source into the compiler's Tone and Wait lines.
// It is a program of its own and shares no code with the compiler.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tuneconv {

// ---- Numbers -------------------------------------------------------------------

// Reads a decimal number from the start of text: leading blanks skipped, then an
// optional sign, digits and one decimal point; reading stops at the first other
// character. Text that does not start with a number reads as 0 ("440,50)" gives 440).
double ReadNumber(const std::string& text);

// Rounds to the nearest integer, halves to the even neighbour. False when the result
// lies outside the 16-bit signed range (-32768 to 32767).
bool RoundToInt16(double value, int& result);

// A whole number as decimal text with a leading blank when it is zero or more and a
// minus sign instead when it is negative (" 33", "-5").
std::string NumberText(long value);

// The tone value of a frequency in hertz: the frequency rounded half-up to whole tens
// of hertz, divided by ten (computed in single precision).
long ToneValue(int frequency);

// ---- Conversion ----------------------------------------------------------------

struct Conversion {
  std::vector<std::string> lines;  // the Tone and Wait lines, in order
  bool ok = true;
  std::string error;               // why the conversion stopped, when !ok
};

// Converts one input line, appending its output lines (none, one or two). False, with
// error set, when a number is out of range.
bool ConvertLine(const std::string& line, std::vector<std::string>& out, std::string& error);

// Converts the lines of a whole file; stops at the first number out of range.
Conversion ConvertLines(const std::vector<std::string>& input);

// ---- Files and console -----------------------------------------------------------

// The message that tells where song.txt went: "Output in " + dir + separator + "song.txt".
// A directory that already ends with the separator (a drive root) shows it doubled.
std::string OutputMessage(const std::string& currentDir, char separator);

// Splits text into lines; CR LF, LF and a lone CR all end a line, and a last line
// without an end counts when it is not empty.
std::vector<std::string> SplitTextLines(const std::string& text);

// Reads a text file into lines; CR LF, LF and a lone CR all end a line. The name is
// tried as given first and then with every path component matched without regard to
// letter case ("\" and "/" both separate). False when the file cannot be read.
bool ReadInputFile(const std::string& name, std::vector<std::string>& lines, std::string& error);

// Writes lines, each ended by CR LF, through a temporary file that is renamed into
// place when complete. False when it cannot be written.
bool WriteSongFile(const std::string& path, const std::vector<std::string>& lines);

// The command text: the arguments joined by blanks, leading blanks removed, upper-cased.
std::string CommandText(int argc, char** argv);

// One run of the converter for a command text, in the given current directory;
// console output goes to out and error reports to err. Returns the exit status.
int Convert(const std::string& commandText, const std::string& currentDir, std::ostream& out,
            std::ostream& err);

// Runs the converter for the command line; returns the exit status.
int RunTuneConv(int argc, char** argv);

}  // namespace tuneconv
