// The converter's run: title, hint for an empty command line, conversion, result.
#include "tuneconv/tuneconv.h"

#include <unistd.h>

#include <cctype>
#include <iostream>

namespace tuneconv {

namespace {

const char kSeparator = '/';

std::string CurrentDirectory() {
  std::string dir(4096, '\0');
  // getcwd fails when the directory is gone or its path needs more than 4096 bytes; "." then keeps
  // the output path relative.
  if (!getcwd(dir.data(), dir.size())) return ".";
  dir.resize(dir.find('\0'));
  return dir;
}

void ClearScreen(std::ostream& out) {
  // The escape codes go out only when standard output is a terminal, so redirected output does not
  // contain them.
  if (isatty(STDOUT_FILENO)) out << "\x1b[2J\x1b[H";
}

std::string LeftTrimmed(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}

}  // namespace

std::string CommandText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; i++) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  text = LeftTrimmed(text);
  // The cast to unsigned char matters because toupper is undefined for negative char values.
  // Upper-casing changes the file name too, so ReadInputFile has to match it regardless of case.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

int Convert(const std::string& commandText, const std::string& currentDir, std::ostream& out,
            std::ostream& err) {
  out << "NQC > KESTREL music importer\n\n";
  if (commandText.empty()) {
    out << "Please drag and drop a .nqc file produced by Brick's Music Studio onto\n"
        << "this program.\n";
    return 0;
  }
  std::vector<std::string> input;
  std::string error;
  if (!ReadInputFile(commandText, input, error)) {
    err << error << "\n";
    return 1;
  }
  // The whole tune is converted before anything is written, so a number out of range leaves an
  // existing song.txt untouched.
  Conversion song = ConvertLines(input);
  if (!song.ok) {
    err << song.error << "; song.txt was not written\n";
    return 1;
  }
  // A slash is added only where needed: "/home/a" gives "/home/a/song.txt", "/" gives "/song.txt".
  std::string songPath = currentDir + (currentDir.empty() || currentDir.back() != kSeparator ? "/" : "") + "song.txt";
  if (!WriteSongFile(songPath, song.lines)) {
    err << "Cannot write " << songPath << "\n";
    return 1;
  }
  out << "Done!\n\n" << OutputMessage(currentDir, kSeparator) << "\n";
  return 0;
}

int RunTuneConv(int argc, char** argv) {
  std::string command = CommandText(argc, argv);
  ClearScreen(std::cout);
  int status = Convert(command, CurrentDirectory(), std::cout, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace tuneconv
