#include "compiler/driver/cmdline.h"

#include <vector>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"

namespace kestrel {

const char* const kContactAddress = "kestrel-bugs@kestrel-basic.org";

namespace {

// The tail is handled upper-cased, as the switches and the printed names need, while a
// copy in the letter case typed follows every edit: files we create keep that case.
struct Tail {
  std::string upper;
  std::string typed;

  int Find(const std::string& text) const { return InStr(upper, text); }
  void ReplaceAt(int at, int length, const std::string& with) {
    upper.replace(at - 1, length, with);
    typed.replace(at - 1, length, with);
  }
  // Removes a switch and its value (up to the next blank); returns its value.
  bool TakeValue(const std::string& name, std::string& upperValue, std::string& typedValue) {
    int at = Find(name);
    if (at == 0) return false;
    int end = InStr(upper, " ", at);
    int length = (end == 0 ? static_cast<int>(upper.size()) + 1 : end) - at;
    upperValue = upper.substr(at - 1 + name.size(), length - name.size());
    typedValue = typed.substr(at - 1 + name.size(), length - name.size());
    ReplaceAt(at, length, "");
    return true;
  }
  bool TakeFlag(const std::string& name) {
    int at = Find(name);
    if (at == 0) return false;
    ReplaceAt(at, static_cast<int>(name.size()), "");
    return true;
  }
};

std::string RemoveBlanks(std::string text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// "BLINK.BAS" gives "BLINK.asm"; a name without "." gets ".asm" appended.
std::string DefaultOutputName(const std::string& source) {
  int dot = InStr(source, ".");
  // Only a "." in the file name itself counts, not one in a folder name.
  int lastSep = std::max(InStrRev(source, "\\"), InStrRev(source, "/"));
  if (dot > 0 && dot < lastSep) {
    int inName = InStr(source, ".", lastSep + 1);
    dot = inName;
  }
  if (dot == 0) return source + ".asm";
  return source.substr(0, dot) + "asm";
}

void PrintLicence(CompilerState& s) {
  static const char* const kLines[] = {
      "Kestrel BASIC " ,
      "Copyright (C) 2026 the Kestrel developers",
      "",
      "This program is free software; you can redistribute it and/or modify it under",
      "the terms of the GNU General Public License as published by the Free Software",
      "Foundation; either version 2 of the License, or (at your option) any later",
      "version.",
      "",
      "This program is distributed in the hope that it will be useful, but WITHOUT ANY",
      "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A",
      "PARTICULAR PURPOSE. See the GNU General Public License for more details.",
      "",
      "Please report problems to ",
  };
  for (const char* line : kLines) {
    std::string text = line;
    if (text == "Kestrel BASIC ") text += "(" + s.Version + ")";
    if (text == "Please report problems to ") text += kContactAddress;
    s.console.PrintLine(text);
  }
}

void PrintUsage(CompilerState& s) {
  const std::vector<std::string> lines = {
      "KESTREL [/D:directory] [/O:output.asm] [/A:filename.bat] [/NC] filename",
      "",
      "Version: " + s.Version,
      "",
      "A BASIC compiler for PIC chips",
      "",
      "To compile a file, drag and drop it onto the icon for this program.",
      "",
      "Alternatively, open a command prompt, and use the commands given.",
      "",
      "Command line switches:",
      "        /D:directory    Specifies the directory that KESTREL.EXE is in",
      "        /O:output.asm   Set an output filename other than the default",
      "        /V              Verbose mode",
      "        /L              Show license",
      "        /A:filename.bat Batch file to call if compilation is successful",
      "        /NC             Do not clear screen. Use in batch files.",
      "",
      "You may use - in place of /, such as -V instead of /V.",
      "",
      "Please see readme.txt for more info",
  };
  for (const std::string& line : lines) s.console.PrintLine(line);
}

}  // namespace

std::string FindShippedDataDir(const std::string& programDir) {
  if (programDir.empty()) return std::string();
  const std::string candidates[] = {programDir, JoinPath(programDir, ".."),
                                    JoinPath(programDir, "../share/kestrel")};
  for (const std::string& dir : candidates)
    if (FileExists(JoinPath(dir, "include/lowlevel.dat"))) return ResolvePath(dir);
  return std::string();
}

namespace {

// CompilerDir is the current directory when that holds an include folder, else the
// data folder shipped with the program; the error log then stays in the current
// directory.
void ChooseCompilerDir(CompilerState& s, bool givenOnCommandLine) {
  s.ErrorLogDir = s.CompilerDir;
  if (!givenOnCommandLine && !DirectoryExists(JoinPath(s.CompilerDir, "include"))) {
    std::string shipped = FindShippedDataDir(s.ProgramDir);
    if (!shipped.empty()) s.CompilerDir = shipped;
  }
  s.DataDir = s.CompilerDir;
}

}  // namespace

bool ParseCommandLine(CompilerState& s, const std::string& rawTail, int& exitStatus) {
  Tail tail{UCase(rawTail), rawTail};

  static const char* const kDashForms[][2] = {{"-O:", "/O:"}, {"-A:", "/A:"}, {"-D:", "/D:"},
                                             {"-V", "/V"},   {"-NC", "/NC"}, {"-L", "/L"}};
  for (const auto& form : kDashForms) {
    int at = tail.Find(form[0]);
    if (at > 0) tail.ReplaceAt(at, static_cast<int>(std::string(form[0]).size()), form[1]);
  }

  std::string upperValue, typedValue;
  s.OutputFile.clear();
  s.OutputPath.clear();
  if (tail.TakeValue("/O:", upperValue, typedValue)) {
    s.OutputFile = upperValue;
    s.OutputPath = typedValue;
  }
  s.BatchFile.clear();
  s.BatchPath.clear();
  if (tail.TakeValue("/A:", upperValue, typedValue)) {
    s.BatchFile = upperValue;
    s.BatchPath = typedValue;
  }
  s.CompilerDir = CurrentDirectory();
  bool dirGiven = tail.TakeValue("/D:", upperValue, typedValue);
  if (dirGiven) s.CompilerDir = typedValue;
  ChooseCompilerDir(s, dirGiven);

  if (!Contains(tail.upper, "/NC")) s.console.ClearScreen();
  tail.TakeFlag("/NC");
  s.Verbose = tail.TakeFlag("/V") ? 1 : 0;

  if (tail.Find("/L") > 0) {
    PrintLicence(s);
    exitStatus = 0;
    return false;
  }

  s.SourceFile = RemoveBlanks(tail.upper);
  s.SourcePath = RemoveBlanks(tail.typed);
  if (s.SourceFile.empty()) {
    PrintUsage(s);
    exitStatus = 1;
    return false;
  }
  if (s.OutputFile.empty()) {
    s.OutputFile = DefaultOutputName(s.SourceFile);
    s.OutputPath = DefaultOutputName(s.SourcePath);
  }

  s.SourceDir = CurrentDirectory();
  int lastSep = std::max(InStrRev(s.SourcePath, "\\"), InStrRev(s.SourcePath, "/"));
  if (lastSep > 0) {
    s.SourceDir = s.SourcePath.substr(0, lastSep - 1);
    if (s.SourceDir.empty()) s.SourceDir = std::string(1, PathSeparator());
  }

  s.console.PrintLine("Kestrel BASIC (" + s.Version + ")");
  s.console.PrintLine();
  s.console.PrintLine("Compiling " + s.SourceFile + " ...");

  if (!FileExists(s.SourcePath)) {
    s.console.PrintLine();
    s.console.PrintLine("Cannot find " + s.SourceFile + "!");
    exitStatus = 1;
    return false;
  }
  return true;
}

}  // namespace kestrel
