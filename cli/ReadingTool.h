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

// The written reading's width: COLUMNS when it holds a width, else the terminal's (0 when the
// reading goes elsewhere), else the default. Narrower than the minimum is no width.
inline constexpr int DefaultColumns = 80;
inline constexpr int MinimumColumns = 20;
int terminalColumns(const char* columns, int terminal);

} // namespace cli
