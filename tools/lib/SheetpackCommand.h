// The sheetpack command line:
//   sheetpack pack SHEETS OUT [--key-file FILE]     check every table, then pack them into OUT
//   sheetpack unpack PACKED OUT [--key-file FILE]   decode packed tables back to JSON
//   sheetpack validate SHEETS                       check every table and list the problems
// Both pack and validate check each table against its row class and then, for a folder with
// every table of the game, the ids and values across tables (tools/lib/ContentValidator.h);
// validate also checks that every tile map has its field file (tools/lib/FieldFileCheck.h).
// The key file defaults to settings/TableKey.json beside the input folder (data/sheets ->
// data/settings/TableKey.json). Exit status: 0 done, 1 problems or failure, 2 bad usage.
#pragma once
#include <ostream>
#include <span>
#include <string_view>

namespace Quillmoor::Tools {

int RunSheetpack(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace Quillmoor::Tools
