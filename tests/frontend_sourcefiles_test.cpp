/*
 * Checks how the files of a program are collected and then loaded. A test writes the main program
 * and its companions into a temporary folder, runs FindSourceFiles on the fixture's state, and
 * compares the file list, the recorded errors and the printed output. The files must be written
 * before that call, and LoadSourceFiles comes after it because it works from the list the search
 * left in the state. The last test runs a whole compilation instead, to see a missing file reach
 * the exit status and the error log.
 */
#include <gtest/gtest.h>

#include "compiler/driver/files.h"
#include "compiler/passes.h"
#include "tests/frontend_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

class SourceFiles : public ::testing::Test {
 protected:
  // Expected paths give #INCLUDE names in upper case, whatever the spelling on disk, while names
  // from the library list keep the letters they have there.
  std::string Path(const std::string& relative) const { return JoinPath(f.dir.path(), relative); }
  FrontEndFixture f;
};

// The three includes of the main file come first, then C.H and D.H from the second level, then
// DEEP.H from the third. Going depth first would put C.H straight after A.H.
TEST_F(SourceFiles, BreadthFirstToAnyDepth) {
  // The quoted form is relative to the main file's folder, also from a file elsewhere.
  f.WriteMain("#include \"a.h\"\n#include <display.h>\n  #INCLUDE \"b.h\"\n");
  f.dir.Write("a.h", "#include \"c.h\"\n");
  f.dir.Write("include/display.h", "\t#include \"d.h\" ' comment\n");
  f.dir.Write("b.h", "x = 1\n");
  f.dir.Write("c.h", "#include <deep.h>\n");
  f.dir.Write("d.h", "");
  f.dir.Write("include/deep.h", "");
  FindSourceFiles(f.s);
  EXPECT_EQ(f.Files(), (Lines{f.s.SourceFile, Path("A.H"), Path("include/DISPLAY.H"), Path("B.H"),
                              Path("C.H"), Path("D.H"), Path("include/DEEP.H")}));
  EXPECT_TRUE(f.Errors().empty());
  EXPECT_EQ(f.Output(), "");
}

// Files are told apart by the place they name, not by spelling: "b.h", "B.H" and "./b.h" give one
// entry. The main file is on the list from the start, so b.h including it adds nothing and the
// search ends.
TEST_F(SourceFiles, CyclesEndAndRepeatsAreListedOnce) {
  f.WriteMain("#include \"b.h\"\n#include \"B.H\"\n#include \"./b.h\"\n");
  f.dir.Write("b.h", "#include \"prog.bas\"\n#include \"b.h\"\n#include \"c.h\"\n");
  f.dir.Write("c.h", "#include \"b.h\"\n");
  // Seen from include/lowlevel, the first entry leads back to the c.h beside the main file, which
  // is already listed.
  f.dir.Write("include/lowlevel.dat", "../../c.h\nlib.h\nLIB.H\n");
  f.dir.Write("include/lowlevel/lib.h", "");
  FindSourceFiles(f.s);
  EXPECT_EQ(f.Files(), (Lines{f.s.SourceFile, Path("B.H"), Path("C.H"), Path("include/lowlevel/lib.h")}));
}

TEST_F(SourceFiles, LibraryList) {
  // Blanks around a name are trimmed, and empty lines and lines that hold only a comment are
  // skipped.
  f.dir.Write("include/lowlevel.dat",
              "' the library\n"
              "  arith.h  \n"
              "\n"
              "compare.h ' comparisons\n"
              "   ' indented comment\n");
  // The file is found although its folder and name differ in letter case from the list. Its
  // include names a file that does not exist, so scanning it would show up in the list and the
  // output.
  f.dir.Write("include/LOWLEVEL/Arith.H", "#include \"never.h\"\n");
  f.WriteMain("x = 1\n");
  FindSourceFiles(f.s);
  // Library files are not scanned for includes; a line with text and a comment is one name.
  EXPECT_EQ(f.Files(), (Lines{f.s.SourceFile, Path("include/lowlevel/arith.h"),
                              Path("include/lowlevel/compare.h ' comparisons")}));
  EXPECT_EQ(f.Output(), "Cannot read " + Path("include/lowlevel/compare.h ' comparisons") + "\n");
}

// The missing file keeps its place in the list, which is also how the second #INCLUDE of it is
// known to be a repeat.
TEST_F(SourceFiles, MissingIncludeIsReportedOnceAndKept) {
  f.WriteMain("#include \"gone.h\"\n#include \"other.h\"\n");
  f.dir.Write("other.h", "#include \"gone.h\"\n");
  FindSourceFiles(f.s);
  EXPECT_EQ(f.Files(), (Lines{f.s.SourceFile, Path("GONE.H"), Path("OTHER.H")}));
  EXPECT_EQ(f.Output(), "Cannot read " + Path("GONE.H") + "\n");
  // The program is incomplete: the run must not end as a success.
  // At the first #INCLUDE that names it.
  EXPECT_EQ(f.Errors(), (Lines{f.s.SourceFile + ":1: Cannot read " + Path("GONE.H")}));
}

// A form without its closing mark gives an error and no list entry; only the third line, which has
// neither mark, adds one.
TEST_F(SourceFiles, BadIncludeLinesAreReportedNotGuessed) {
  f.WriteMain("#include \"open.h\n#include <open.h\n#include plain.h\n");
  FindSourceFiles(f.s);
  const std::string main = f.s.SourceFile;
  EXPECT_EQ(f.Errors(), (Lines{main + ":1: Missing closing \" in #INCLUDE \"OPEN.H",
                               main + ":2: Missing closing > in #INCLUDE <OPEN.H",
                               main + ":3: Cannot read #INCLUDE PLAIN.H"}));
  // Neither form: the line stands for the path and is reported as not found.
  EXPECT_EQ(f.Files(), (Lines{f.s.SourceFile, "#INCLUDE PLAIN.H"}));
}

TEST_F(SourceFiles, EmptyNamesNameAFolderThatIsReportedAndSkipped) {
  f.WriteMain("#include \"\"\n#include <>\nx = 1\n");
  f.dir.Write("include/lowlevel.dat", "lib.h\n");
  // Writing a file below lib.h makes lib.h itself a folder.
  f.dir.Write("include/lowlevel/lib.h/inner", "");  // a folder where a file is expected
  FindSourceFiles(f.s);
  // The main file, the two empty names and lib.h make four: entries that cannot be read still
  // count, and loading passes over them.
  EXPECT_EQ(f.s.SourceFileCount, 4);
  EXPECT_EQ(f.Output(), "Cannot read " + Path("") + "\nCannot read " + Path("include/") +
                            "\nCannot read " + Path("include/lowlevel/lib.h") + "\n");
  LoadSourceFiles(f.s);
  EXPECT_EQ(f.Program(), (Lines{"X = 1"}));
}

TEST_F(SourceFiles, MissingLibraryListIsAnError) {
  FrontEndFixture g;
  std::remove(g.dir.File("include/lowlevel.dat").c_str());
  g.WriteMain("x = 1\n");
  FindSourceFiles(g.s);
  EXPECT_EQ(g.s.SourceFileCount, 1);
  // Stops the test here if the count is wrong, since the next line reads message 1; the messages
  // are numbered from 1.
  ASSERT_EQ(g.s.ErrorCount, 1);
  EXPECT_EQ(g.s.ErrorMessages[1], "Cannot read the library list " + JoinPath(g.dir.path(), "include/lowlevel.dat"));
}

TEST_F(SourceFiles, BothSeparatorsAndAnyLetterCase) {
  f.WriteMain("#include \"Sub\\Part.h\"\n#include \"sub/other.h\"\n#include <Lib\\X.h>\n");
  f.dir.Write("sub/part.h", "part = 1\n");
  f.dir.Write("sub/Other.H", "other = 1\n");
  f.dir.Write("include/lib/x.h", "x = 1\n");
  FindSourceFiles(f.s);
  EXPECT_EQ(f.s.SourceFileCount, 4);
  EXPECT_EQ(f.Output(), "");
  LoadSourceFiles(f.s);
  // The loaded lines follow the order of the file list, so this also shows that each of the three
  // files was really opened.
  EXPECT_EQ(f.Program(), (Lines{"PART = 1", "OTHER = 1", "X = 1"}));
}

// The whole output is compared, so in verbose mode the NOT FOUND! lines take the place of the
// "Cannot read" lines.
TEST_F(SourceFiles, VerboseReport) {
  f.Verbose();
  f.WriteMain("#include <display.h>\n#include \"gone.h\"\n");
  f.dir.Write("include/display.h", "");
  f.dir.Write("include/lowlevel.dat", "arith.h\nmissing.h\n");
  f.dir.Write("include/lowlevel/arith.h", "");
  FindSourceFiles(f.s);
  const std::string expected = "\n     Finding source files:\n"
                               "          " + f.s.SourceFile + ": found\n"
                               "          " + Path("include/DISPLAY.H") + ": found\n"
                               "          " + Path("GONE.H") + ": NOT FOUND!\n"
                               "          " + Path("include/lowlevel/arith.h") + ": found\n"
                               "          " + Path("include/lowlevel/missing.h") + ": NOT FOUND!\n";
  EXPECT_EQ(f.Output(), expected);
}

TEST(SourceFilesEndToEnd, MissingIncludeIsAnErrorWhileTheRestCompiles) {
  bench::TempDir dir;
  // An empty library list can be read and adds no files. Without it, the error about the list
  // would also begin with "Cannot read" and upset the search below.
  dir.Write("include/lowlevel.dat", "");
  dir.Write("Parts.H", "sub Helper\nnop\nend sub\n");
  bench::Compilation c = bench::Compile(dir, "#chip 16F84, 4\n#include \"parts.h\"\n#include \"gone.h\"\nmovlw 1\n");
  EXPECT_EQ(c.run.status, 1) << c.run.output;
  size_t first = c.errorLog.find("Cannot read ");
  ASSERT_NE(first, std::string::npos) << c.run.output;
  EXPECT_NE(c.errorLog.find("GONE.H", first), std::string::npos);
  // Searching on from just past the first match shows that the missing file is logged once.
  EXPECT_EQ(c.errorLog.find("Cannot read ", first + 1), std::string::npos) << c.errorLog;
  EXPECT_NE(c.asmText.find("movlw"), std::string::npos);
}

}  // namespace
}  // namespace kestrel
