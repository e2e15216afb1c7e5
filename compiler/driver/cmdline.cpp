#include "compiler/driver/cmdline.h"

#include <vector>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"

namespace kestrel {

const char* const kContactAddress = "kestrel-bugs@kestrel-basic.org";

namespace {

// The command line read argument by argument. A switch is a whole argument, in either
// letter case and with "-" or "/": /V, /NC, /L, /O0, or /O:, /A:, /D: with the value joined
// to it. Every other argument is part of the source file's name, which is never
// searched for switches (my-led.bas, /tmp/lab/blink.bas).
struct Arguments {
  bool verbose = false, noClear = false, licence = false, noOptimise = false;
  bool outputGiven = false, batchGiven = false, dirGiven = false;
  std::string output, batch, dir;  // as typed
  std::string source;              // as typed; parts joined by a blank
};

// The switch letters of an argument ("/NC" and "-nc" give "NC"); empty for no switch.
std::string SwitchName(const std::string& arg) {
  if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) return "";
  const std::string upper = UCase(arg.substr(1));
  if (upper == "V" || upper == "NC" || upper == "L" || upper == "O0") return upper;
  for (const char* valued : {"O:", "A:", "D:"})
    if (upper.compare(0, 2, valued) == 0) return std::string(valued, 1);
  return "";
}

// The first of a repeated value switch counts.
void TakeValue(const std::string& arg, bool& given, std::string& value) {
  if (given) return;
  given = true;
  value = arg.substr(3);
}

Arguments ReadArguments(const std::vector<std::string>& args) {
  Arguments a;
  for (const std::string& arg : args) {
    const std::string name = SwitchName(arg);
    if (name == "V") a.verbose = true;
    else if (name == "NC") a.noClear = true;
    else if (name == "L") a.licence = true;
    else if (name == "O0") a.noOptimise = true;
    else if (name == "O") TakeValue(arg, a.outputGiven, a.output);
    else if (name == "A") TakeValue(arg, a.batchGiven, a.batch);
    else if (name == "D") TakeValue(arg, a.dirGiven, a.dir);
    else if (!arg.empty()) a.source += (a.source.empty() ? "" : " ") + arg;
  }
  return a;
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
      "        /O0             Do not optimise the generated code",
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

bool ParseCommandLine(CompilerState& s, const std::vector<std::string>& args, int& exitStatus) {
  const Arguments a = ReadArguments(args);
  s.OutputFile = UCase(a.output);
  s.OutputPath = a.output;
  s.BatchFile = UCase(a.batch);
  s.BatchPath = a.batch;
  s.CompilerDir = a.dirGiven ? a.dir : CurrentDirectory();
  ChooseCompilerDir(s, a.dirGiven);

  if (!a.noClear) s.console.ClearScreen();
  s.Verbose = a.verbose ? 1 : 0;
  s.Optimise = !a.noOptimise;

  if (a.licence) {
    PrintLicence(s);
    exitStatus = 0;
    return false;
  }

  s.SourceFile = UCase(a.source);
  s.SourcePath = a.source;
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
