// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Runs pellora-reading on its arguments (without the program name). The reading goes to
// out, messages to err; prompt, when given, answers a cusp question interactively.
// Returns the exit status: 0 done, 1 the reading failed, 2 bad arguments or dates.
int runReading(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream* prompt = nullptr);

} // namespace cli
