// dervolis-convert: converts numbers between digits and Lithuanian words from
// the command line or in a pipe.
#include "app/convert_cli.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return dervolis::cli::runConvert(args, stdin, stdout, stderr);
}
