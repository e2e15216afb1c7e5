// Host file access: DOS-style paths resolved on a case-sensitive file system, text
// files read with either line end and written with CR LF.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrel {

// The native directory separator.
char PathSeparator();
// Turns both "\" and "/" into the native separator.
std::string NativeSeparators(const std::string& path);
// Joins a directory and a name with the native separator.
std::string JoinPath(const std::string& dir, const std::string& name);
// Finds the path on disk: every existing component is matched without regard to letter
// case. Returns the path as found, or the input (with native separators) when some
// component does not exist.
std::string ResolvePath(const std::string& path);
bool FileExists(const std::string& path);  // a regular file, letter case ignored
bool DirectoryExists(const std::string& path);
std::string CurrentDirectory();
// Folder of the running program, empty when unknown.
std::string ExecutableDirectory();

// Reads a text file into lines (CR LF, LF or a lone CR end a line). False when it
// cannot be opened.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// Writes lines, each ended with CR LF, through a temporary file renamed into place, so
// that no half-written file is left behind. False on failure.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
// The same for lines that produce hands to its argument one at a time.
using LineProducer = std::function<void(const std::function<void(const std::string&)>&)>;
bool WriteTextLines(const std::string& path, const LineProducer& produce);
bool DeleteFile(const std::string& path);

// The text quoted for the shell: 'it'\''s'.
std::string ShellQuoted(const std::string& text);
// The path of a program found on PATH, "" when there is none.
std::string FindProgram(const std::string& name);
// Runs a shell command with its standard output and error caught in output; returns
// its exit status (-1 when it could not be started).
int RunCapturingOutput(const std::string& command, std::string& output);

}  // namespace kestrel
