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
// One message as compilers print them for editors: "place: kind: text", the source
// file (or "kestrel") standing for a place that is not known.
std::string DiagnosticLine(const CompilerState& s, const std::string& place, const std::string& kind,
                           const std::string& text);
// Prints the result, the summary and the errors, writes ERRORS.TXT and runs the batch
// file: the result to standard output; the errors and warnings to standard error, as a
// coloured report on a terminal, else one DiagnosticLine each. Returns the process's
// exit status: 0 without errors, 1 with.
int CompletionReport(CompilerState& s);

}  // namespace kestrel
