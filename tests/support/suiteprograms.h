// Suite programs (tests/suite/*.bas) as they are compiled for one chip: the chips a
// program names in its '@chips line, and its text with the #CHIP model replaced and
// its '@on lines resolved. Used by the suite's simulation test and the golden corpus.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The chips named by the program's '@chips line (upper case), empty when none.
std::vector<std::string> SuiteChipsOf(const std::string& source);

// The program as it is compiled for one chip: its #CHIP model replaced, its '@on lines
// for this chip turned into plain case lines and those for other chips dropped.
// problem is set when the program cannot be read so (no #CHIP line, a bad '@on line).
std::string SuiteSourceForChip(const std::string& source, const std::string& chip, std::string& problem);

}  // namespace bench
