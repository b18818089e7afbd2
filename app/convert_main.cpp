// SPDX-License-Identifier: MIT
// dervolis-convert: converts numbers between digits and Lithuanian words from
// the command line or in a pipe.
#include "app/convert_cli.h"

#include <cstdio>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    // Output to a pipe or file goes out in large blocks; the converter flushes
    // whenever it waits for input. A terminal keeps its line buffering.
    // The buffer is given: glibc takes the size of a buffer it allocates itself from
    // the file (4 KB for a pipe), not from setvbuf.
    static char buffer[1 << 16];
    if (!isatty(fileno(stdout))) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return dervolis::cli::runConvert(args, stdin, stdout, stderr);
}
