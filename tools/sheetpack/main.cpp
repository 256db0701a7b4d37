// Packs, unpacks and validates the sheet tables; see tools/lib/SheetpackCommand.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/lib/SheetpackCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return Quillmoor::Tools::RunSheetpack(args, std::cout, std::cerr);
}
