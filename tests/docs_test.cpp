// The language guide (docs/guide.md) is checked against the compiler:
//
// - Every ```basic block of the guide is a program: it is compiled by the built kestrel
//   without errors and assembled by gpasm without errors. A block without a #CHIP line is
//   compiled inside the frame "#chip 16F84, 4" (that line put in front of it). A block
//   with a comment line "' Result: X = 4, COUNT = 1000" is also run in gpsim to its end, and
//   each variable named must hold its value (a variable with an _H partner is read as a
//   word).
// - Every message the compiler can print is listed in the guide: the string literals
//   passed to AddError (also through a helper that passes its argument on to AddError)
//   must appear in the section "Error messages", and those printed on the console in the
//   section "Console output" or after it. A message is taken apart at its variable parts:
//   each run of adjacent literals must appear (blanks at its ends ignored).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bench.h"
#include "tests/support/guideprograms.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string GuidePath() { return std::string(KESTREL_SOURCE_DIR) + "/docs/guide.md"; }

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// ---- the examples ---------------------------------------------------------------------------

struct Example {
  std::string name;    // heading and number, for the test's name
  int line = 0;        // line of the guide where the block starts
  std::string source;  // as written in the guide
};

// Shown by gtest for a failing case instead of the object's bytes.
void PrintTo(const Example& example, std::ostream* os) {
  *os << example.name << " (docs/guide.md:" << example.line << ")";
}

std::string TestNameFrom(const std::string& heading, int number) {
  std::string name;
  for (char c : heading)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  if (name.empty()) name = "Guide";
  return name + "_" + std::to_string(number);
}

std::vector<Example> GuideExamples() {
  std::vector<Example> examples;
  for (const bench::GuideBlock& block : bench::GuideBlocks(GuidePath()))
    examples.push_back({TestNameFrom(block.heading, block.number), block.line, block.source});
  return examples;
}

std::string Framed(const std::string& source) { return bench::FramedGuideProgram(source); }

struct Expectation {
  std::string variable;
  int value = 0;
};

// "' Result: X = 4, COUNT = 1000" -> (X, 4), (COUNT, 1000).
std::vector<Expectation> ExpectedResults(const std::string& source) {
  std::vector<Expectation> expected;
  static const std::regex resultLine(R"(^[ \t]*'[ \t]*Result:(.*)$)", std::regex::icase);
  static const std::regex pair(R"(([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*([0-9]+))");
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, resultLine)) continue;
    std::string rest = m[1];
    for (std::sregex_iterator it(rest.begin(), rest.end(), pair), end; it != end; ++it)
      expected.push_back({(*it)[1], std::stoi((*it)[2])});
  }
  return expected;
}

class GuideExample : public ::testing::TestWithParam<Example> {};

TEST_P(GuideExample, CompilesAssemblesAndGivesItsResult) {
  const Example& example = GetParam();
  const std::string source = Framed(example.source);
  SCOPED_TRACE("docs/guide.md:" + std::to_string(example.line) + "\n" + source);
  const std::vector<Expectation> expected = ExpectedResults(example.source);
  bench::TempDir dir;
  if (expected.empty()) {
    bench::Compilation c = bench::Compile(dir, source);
    ASSERT_FALSE(c.hung);
    EXPECT_EQ(c.run.status, 0) << c.run.output;
    EXPECT_EQ(Trimmed(c.errorLog), "") << c.errorLog;
    ASSERT_FALSE(c.asmText.empty()) << c.run.output;
    bench::Assembly a = bench::Assemble(c.asmPath);
    EXPECT_TRUE(a.ok) << a.output;
    return;
  }
  std::vector<std::string> names;
  for (const Expectation& e : expected) names.push_back(e.variable);
  bench::Run r = bench::CompileAndRun(dir, source, names);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  EXPECT_TRUE(r.CompiledCleanly()) << r.compilation.errorLog;
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  for (const Expectation& e : expected) {
    bool word = bench::VariableAddress(r.compilation.asmText, e.variable + "_H") >= 0;
    EXPECT_EQ(word ? r.Word(e.variable) : r.Variable(e.variable), e.value) << e.variable;
  }
}

INSTANTIATE_TEST_SUITE_P(Docs, GuideExample, ::testing::ValuesIn(GuideExamples()),
                         [](const ::testing::TestParamInfo<Example>& info) { return info.param.name; });

TEST(GuideExamples, AreFoundAndNamedUniquely) {
  std::vector<Example> examples = GuideExamples();
  EXPECT_GE(examples.size(), 30u);
  std::set<std::string> names;
  for (const Example& e : examples) EXPECT_TRUE(names.insert(e.name).second) << e.name;
}

TEST(GuideExamples, FrameIsAddedOnlyWithoutAChipLine) {
  EXPECT_EQ(Framed("X = 1\n"), "#chip 16F84, 4\nX = 1\n");
  EXPECT_EQ(Framed("' blink\n#CHIP 16F628A, 20\nX = 1\n"), "' blink\n#CHIP 16F628A, 20\nX = 1\n");
  std::vector<Expectation> e = ExpectedResults("X = 1\n' Result: X = 4, BIG = 4464\n");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].variable, "BIG");
  EXPECT_EQ(e[1].value, 4464);
}

// ---- the messages -------------------------------------------------------------------------

// C++ source with comments blanked out (string and character literals kept), so that a
// call in a comment is not taken for one in the code.
std::string WithoutComments(const std::string& code) {
  std::string out = code;
  size_t i = 0;
  while (i < out.size()) {
    char c = out[i];
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < out.size() && out[j] != c) j += out[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
      while (i + 1 < out.size() && !(out[i] == '*' && out[i + 1] == '/')) {
        if (out[i] != '\n') out[i] = ' ';
        i++;
      }
      if (i + 1 < out.size()) out[i] = out[i + 1] = ' ';
      i += 2;
    } else {
      i++;
    }
  }
  return out;
}

// The text between the bracket at open and its partner.
std::string Arguments(const std::string& code, size_t open) {
  int depth = 0;
  for (size_t i = open; i < code.size(); i++) {
    char c = code[i];
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < code.size() && code[j] != c) j += code[j] == '\\' ? 2 : 1;
      i = j;
    } else if (c == '(') {
      depth++;
    } else if (c == ')' && --depth == 0) {
      return code.substr(open + 1, i - open - 1);
    }
  }
  return code.substr(open + 1);
}

// Everything after the first top-level comma.
std::string AfterFirstArgument(const std::string& arguments) {
  int depth = 0;
  for (size_t i = 0; i < arguments.size(); i++) {
    char c = arguments[i];
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < arguments.size() && arguments[j] != c) j += arguments[j] == '\\' ? 2 : 1;
      i = j;
    } else if (c == '(') {
      depth++;
    } else if (c == ')') {
      depth--;
    } else if (c == ',' && depth == 0) {
      return arguments.substr(i + 1);
    }
  }
  return "";
}

// The runs of adjacent string literals in an expression, unescaped: the fixed pieces of
// a message, its variable parts cut out.
std::vector<std::string> LiteralPieces(const std::string& expression) {
  std::vector<std::string> pieces;
  std::string current;
  bool inRun = false;
  for (size_t i = 0; i < expression.size(); i++) {
    char c = expression[i];
    if (c == '"') {
      size_t j = i + 1;
      for (; j < expression.size() && expression[j] != '"'; j++) {
        if (expression[j] == '\\' && j + 1 < expression.size()) j++;
        current += expression[j];
      }
      inRun = true;
      i = j;
    } else if (c == '\'') {
      size_t j = i + 1;
      while (j < expression.size() && expression[j] != '\'') j += expression[j] == '\\' ? 2 : 1;
      i = j;
    } else if (!std::isspace(static_cast<unsigned char>(c)) && inRun) {
      pieces.push_back(current);
      current.clear();
      inRun = false;
    }
  }
  if (inRun) pieces.push_back(current);
  return pieces;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Positions of calls of name (not of longer names, not the definition "void name(").
std::vector<size_t> CallsOf(const std::string& code, const std::string& name) {
  std::vector<size_t> calls;
  for (size_t at = code.find(name + "("); at != std::string::npos; at = code.find(name + "(", at + 1)) {
    if (at > 0 && (IsIdentifierChar(code[at - 1]) || code[at - 1] == '.' || code[at - 1] == ':')) continue;
    size_t before = code.find_last_not_of(" \t", at == 0 ? 0 : at - 1);
    size_t wordStart = before;
    while (wordStart > 0 && IsIdentifierChar(code[wordStart - 1])) wordStart--;
    if (before != std::string::npos && IsIdentifierChar(code[before]) && at > 0) {
      std::string word = code.substr(wordStart, before - wordStart + 1);
      if (word == "void" || word == "bool" || word == "int" || word == "string") continue;
    }
    calls.push_back(at + name.size());
  }
  return calls;
}

// The name of the function whose body holds position: the last definition line (one
// that starts in the first column and has a bracket) before it.
std::string EnclosingFunction(const std::string& code, size_t position) {
  static const std::regex definition(R"(^[A-Za-z][\w:<>&\* ]*[ \*&]([A-Za-z_]\w*)\()");
  std::string name;
  size_t lineStart = 0;
  while (lineStart < position) {
    size_t lineEnd = code.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = code.size();
    std::string line = code.substr(lineStart, lineEnd - lineStart);
    std::smatch m;
    if (std::regex_search(line, m, definition)) name = m[1];
    lineStart = lineEnd + 1;
  }
  return name;
}

struct Messages {
  std::vector<std::string> errors;   // fixed pieces of AddError messages, with their file
  std::vector<std::string> console;  // fixed pieces of console lines
  std::vector<std::string> untraced; // file and function of AddError calls without a fixed text
};

void AddPieces(const std::string& expression, const std::string& where, std::vector<std::string>& to) {
  for (const std::string& piece : LiteralPieces(expression)) {
    std::string text = Trimmed(piece);
    if (text.size() >= 2) to.push_back(text + "\t" + where);
  }
}

Messages CompilerMessages() {
  Messages found;
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(std::string(KESTREL_SOURCE_DIR) + "/compiler")) {
    std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string file = entry.path().filename().string();
    const std::string code = WithoutComments(ReadFile(entry.path().string()));
    for (size_t open : CallsOf(code, "AddError")) {
      std::string message = AfterFirstArgument(Arguments(code, open));
      if (!LiteralPieces(message).empty()) {
        AddPieces(message, file, found.errors);
        continue;
      }
      // A helper that hands its own argument on: its callers give the texts.
      std::string helper = EnclosingFunction(code, open);
      if (helper == "AddError") continue;  // the definition itself
      const size_t before = found.errors.size();
      if (!helper.empty())
        for (size_t call : CallsOf(code, helper)) AddPieces(Arguments(code, call), file, found.errors);
      if (found.errors.size() == before) found.untraced.push_back(file + ":" + helper);
    }
    for (const char* printer : {"console.Print", "console.PrintLine", "c.Print", "c.PrintLine",
                                "diagnostics.PrintLine", "d.PrintLine"})
      for (size_t at = code.find(std::string(printer) + "("); at != std::string::npos;
           at = code.find(std::string(printer) + "(", at + 1)) {
        if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
        AddPieces(Arguments(code, at + std::string(printer).size()), file, found.console);
      }
  }
  return found;
}

std::string Collapsed(const std::string& text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// The guide's text from a heading to the next heading of the same level.
std::string Section(const std::string& guide, const std::string& heading, bool toTheEnd) {
  size_t start = guide.find("\n" + heading + "\n");
  if (start == std::string::npos) return "";
  if (toTheEnd) return guide.substr(start);
  size_t end = guide.find("\n## ", start + heading.size() + 1);
  return guide.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(GuideMessages, ExtractionFindsTheCompilersMessages) {
  Messages m = CompilerMessages();
  EXPECT_GE(m.errors.size(), 60u);
  EXPECT_GE(m.console.size(), 15u);
  auto has = [](const std::vector<std::string>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& e) { return e.rfind(text + "\t", 0) == 0; });
  };
  // A direct literal, one with its variable part cut out, one through a helper, and a
  // message split over adjacent literals.
  EXPECT_TRUE(has(m.errors, "#SCRIPT without #ENDSCRIPT"));
  EXPECT_TRUE(has(m.errors, "Incorrect number of parameters:"));
  EXPECT_TRUE(has(m.errors, ". Correct syntax:"));
  EXPECT_TRUE(has(m.errors, "Division by zero:"));
  EXPECT_TRUE(has(m.errors, "ROTATE needs a variable and a direction (LEFT or RIGHT)! Command:"));
  EXPECT_TRUE(has(m.errors, "is too large to fit in the available memory of the PIC. Please reduce the size of "
                            "this array, or any arrays that are larger."));
  EXPECT_TRUE(has(m.console, "Program compiled successfully!"));
  EXPECT_TRUE(has(m.console, "Cannot find"));
}

// A message whose text the extraction cannot see would escape the check below. The one
// such call passes on the text of a script's ERROR line, which the program's author
// writes; any other is a message to list by hand.
TEST(GuideMessages, EveryMessageWithoutAFixedTextIsKnown) {
  for (const std::string& where : CompilerMessages().untraced)
    EXPECT_EQ(where.rfind("scripts.cpp:", 0), 0u) << "AddError without a fixed text in compiler/" << where;
}

TEST(GuideMessages, EveryErrorMessageIsListedInTheGuide) {
  const std::string guide = ReadFile(GuidePath());
  const std::string section = Collapsed(Section(guide, "## Error messages", false));
  ASSERT_FALSE(section.empty()) << "docs/guide.md has no section \"## Error messages\"";
  for (const std::string& entry : CompilerMessages().errors) {
    std::string text = entry.substr(0, entry.find('\t'));
    EXPECT_NE(section.find(Collapsed(text)), std::string::npos)
        << "not in the guide's Error messages: \"" << text << "\" (compiler/" << entry.substr(entry.find('\t') + 1)
        << ")";
  }
}

TEST(GuideMessages, EveryConsoleLineIsDescribedInTheGuide) {
  const std::string guide = ReadFile(GuidePath());
  const std::string section = Collapsed(Section(guide, "## Console output", true));
  ASSERT_FALSE(section.empty()) << "docs/guide.md has no section \"## Console output\"";
  for (const std::string& entry : CompilerMessages().console) {
    std::string text = entry.substr(0, entry.find('\t'));
    EXPECT_NE(section.find(Collapsed(text)), std::string::npos)
        << "not in the guide's Console output: \"" << text << "\" (compiler/" << entry.substr(entry.find('\t') + 1)
        << ")";
  }
}

}  // namespace
