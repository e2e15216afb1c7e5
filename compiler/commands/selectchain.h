// A SELECT CASE on a byte whose CASEs list only byte constants is, when optimising and
// shorter, one chain of tests on the selector held in W (see selectchain.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrel {

// The CASE lines of a SELECT (its CASE and CASE ELSE lines in order, without the lines
// of their bodies), the selector (a byte the code may read) and the SELECT's label
// number: the lines that test the selector against every value and jump to the label
// of the first CASE that names it (SysCase<number>_<k>, the k-th CASE), or to
// SysCase<number>_Else, or past the SELECT. Nothing when a CASE item is not a byte
// constant or the tests one by one are as short.
std::optional<std::vector<std::string>> SelectAsChain(const std::string& selector,
                                                      const std::vector<std::string>& caseLines, int number);

}  // namespace kestrel
