#include "compiler/driver/cmdline.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"

namespace kestrel {

const char* const kContactAddress = "kestrel-bugs@kestrel-basic.org";

namespace {

// The command line read argument by argument. A DOS switch is a whole argument, in
// either letter case and with "-" or "/": /V, /NC, /L, /O0, or /O:, /A:, /D: with the value
// joined to it. The Unix forms are -h/--help, --version, --clear, --hex, --run,
// -o FILE and -I DIR (the value in the next argument or joined: -Ilib). Every other
// argument is part of the source file's name, which is never searched for switches
// (my-led.bas, /tmp/lab/blink.bas); an unknown "--word" is an error.
struct Arguments {
  bool verbose = false, clear = false, licence = false, help = false, version = false;
  bool hex = false, run = false, noOptimise = false;
  bool outputGiven = false, batchGiven = false, dirGiven = false;
  std::string output, batch, dir;  // as typed
  std::vector<std::string> includeDirs;
  std::string source;              // as typed; parts joined by a blank
  std::string fault;               // what is wrong with the command line, "" when nothing
};

// The switch letters of a DOS switch ("/NC" and "-nc" give "NC"); empty for no switch.
std::string SwitchName(const std::string& arg) {
  if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) return "";
  const std::string upper = UCase(arg.substr(1));
  if (upper == "V" || upper == "NC" || upper == "L" || upper == "O0" || upper == "H" || upper == "?") return upper;
  for (const char* valued : {"O:", "A:", "D:"})
    if (upper.compare(0, 2, valued) == 0) return std::string(valued, 1);
  return "";
}

// The first of a repeated value switch counts.
void TakeValue(const std::string& value, bool& given, std::string& into) {
  if (given) return;
  given = true;
  into = value;
}

// A "--word" option; false when there is none of that name.
bool ReadLongOption(const std::string& arg, Arguments& a) {
  if (arg == "--help") a.help = true;
  else if (arg == "--version") a.version = true;
  else if (arg == "--clear") a.clear = true;
  else if (arg == "--hex") a.hex = true;
  else if (arg == "--run") a.run = true;
  else if (arg == "--verbose") a.verbose = true;
  else return false;
  return true;
}

// -o FILE and -I DIR (or -oFILE, -IDIR): returns how many arguments it used, 0 for none.
int ReadValuedOption(const std::vector<std::string>& args, size_t at, Arguments& a) {
  const std::string& arg = args[at];
  if (arg.size() < 2 || arg[0] != '-' || (arg[1] != 'o' && arg[1] != 'I')) return 0;
  std::string value = arg.substr(2);
  int used = 1;
  if (value.empty()) {
    if (at + 1 >= args.size()) {
      a.fault = "option " + arg + " needs a value";
      return 1;
    }
    value = args[at + 1];
    used = 2;
  } else if (arg[1] == 'o') {
    return 0;  // "-old.bas" is a file name; only "-o FILE" names the output
  }
  if (arg[1] == 'o') TakeValue(value, a.outputGiven, a.output);
  else a.includeDirs.push_back(value);
  return used;
}

Arguments ReadArguments(const std::vector<std::string>& args) {
  Arguments a;
  for (size_t i = 0; i < args.size(); i++) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
      if (!ReadLongOption(arg, a) && a.fault.empty()) a.fault = "unknown option " + arg;
      continue;
    }
    if (int used = ReadValuedOption(args, i, a)) {
      i += used - 1;
      continue;
    }
    const std::string name = SwitchName(arg);
    if (name == "V") a.verbose = true;
    else if (name == "NC") continue;  // the screen is only cleared when asked (--clear)
    else if (name == "L") a.licence = true;
    else if (name == "H" || name == "?") a.help = true;
    else if (name == "O0") a.noOptimise = true;
    else if (name == "O") TakeValue(arg.substr(3), a.outputGiven, a.output);
    else if (name == "A") TakeValue(arg.substr(3), a.batchGiven, a.batch);
    else if (name == "D") TakeValue(arg.substr(3), a.dirGiven, a.dir);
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

void PrintUsage(Console& out, const std::string& version) {
  const std::vector<std::string> lines = {
      "Usage: kestrel [options] program.bas",
      "",
      "Kestrel BASIC " + version + ": compiles a BASIC program for a mid-range PIC chip",
      "(14-bit core) into an assembler file for gpasm, program.asm beside the program.",
      "",
      "Options:",
      "  -o FILE, /O:FILE    write the assembler file to FILE",
      "  -I DIR              look for #INCLUDE files in DIR as well (may be repeated)",
      "  --hex               assemble the output with gpasm into a .hex file",
      "  --run               compile, assemble and run the program in gpsim; print its",
      "                      variables and pins, or the first failed ASSERT",
      "  /D:DIR              take the library (include/lowlevel.dat) from DIR",
      "  /A:SCRIPT           run SCRIPT after a successful compilation; KESTREL_OUTPUT",
      "                      and KESTREL_CHIP name the assembler file and the chip",
      "  /V, --verbose       print every pass, the compile time and a summary",
      "  --clear             clear the terminal first (otherwise it is not; /NC is kept)",
      "  /L                  show the licence",
      "  /O0                 do not optimise the generated code",
      "  -h, --help          show this text",
      "  --version           show the version",
      "",
      "Switches may begin with / or -, in either letter case. Errors and warnings go to",
      "standard error as FILE:LINE: error: MESSAGE, and to ERRORS.TXT in the current",
      "folder; the exit status is 0 after a successful compilation, 1 otherwise.",
      "The language guide: share/doc/kestrel/guide.md where kestrel is installed.",
  };
  for (const std::string& line : lines) out.PrintLine(line);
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

namespace {

// The settings the command line gives beside the file names.
void TakeOptions(CompilerState& s, const Arguments& a) {
  s.Verbose = a.verbose ? 1 : 0;
  s.IncludeDirs = a.includeDirs;
  s.AssembleHex = a.hex || a.run;
  s.RunInSimulator = a.run;
  s.Optimise = !a.noOptimise;
}

// The runs that end before anything is compiled: true with exitStatus set.
bool EndsBeforeCompiling(CompilerState& s, const Arguments& a, int& exitStatus) {
  exitStatus = 0;
  if (!a.fault.empty()) {
    s.diagnostics.PrintLine("kestrel: error: " + a.fault + " (kestrel --help lists the options)");
    exitStatus = 1;
  } else if (a.help) {
    PrintUsage(s.console, s.Version);
  } else if (a.version) {
    s.console.PrintLine("Kestrel BASIC " + s.Version);
  } else if (a.licence) {
    PrintLicence(s);
  } else if (a.source.empty()) {
    PrintUsage(s.diagnostics, s.Version);
    exitStatus = 1;
  } else {
    return false;
  }
  return true;
}

// The assembler file named (or made from the program's name, as "prog.asm" compiled is)
// is the program's own file: writing it would destroy the program.
bool OutputIsTheProgram(const CompilerState& s) {
  std::error_code error;
  return std::filesystem::equivalent(ResolvePath(s.SourcePath), OutputFilePath(s), error) && !error;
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
  TakeOptions(s, a);

  if (a.clear) s.console.ClearScreen();
  if (EndsBeforeCompiling(s, a, exitStatus)) return false;

  s.SourceFile = UCase(a.source);
  s.SourcePath = a.source;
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
    s.diagnostics.PrintLine("Cannot find " + s.SourceFile + "!");
    exitStatus = 1;
    return false;
  }
  if (OutputIsTheProgram(s)) {
    s.console.PrintLine();
    s.diagnostics.PrintLine("The output file " + s.OutputFile + " would be written over the program itself; name "
                            "another with -o");
    exitStatus = 1;
    return false;
  }
  return true;
}

}  // namespace kestrel
