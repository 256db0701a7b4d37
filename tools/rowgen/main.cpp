// Generates row classes and enumerations from sheet exports; see tools/lib/RowgenCommand.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/lib/RowgenCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return Quillmoor::Tools::RunRowgen(args, std::cout, std::cerr);
}
