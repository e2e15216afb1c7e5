// The completion report, the error log and the batch call.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Seconds since local midnight.
float TimeOfDaySeconds();
// The console pieces of one error message ("-" + message), wrapped at 77 characters.
std::vector<std::string> WrapMessage(const std::string& message);
// Prints the result, the summary and the errors, writes ERRORS.TXT and runs the batch
// file. Returns the process's exit status: 0 without errors, 1 with.
int CompletionReport(CompilerState& s);

}  // namespace kestrel
