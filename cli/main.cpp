// SPDX-License-Identifier: MIT
// own
#include "ReadingTool.h"

// Std
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Ask the cusp question only when a person sits at the terminal.
    std::istream* prompt = isatty(STDIN_FILENO) && isatty(STDERR_FILENO) ? &std::cin : nullptr;
    return cli::runReading(args, std::cout, std::cerr, prompt);
}
