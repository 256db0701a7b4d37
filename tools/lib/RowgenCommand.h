// The rowgen command line:
//   rowgen class SHEET --name NAME --out FOLDER [--namespace NS]
//   rowgen enum SHEET --out FOLDER [--namespace NS]
// SHEET is a local .json or .csv export of the sheet's rows; the output goes to
// FOLDER/GeneratedScripts. The namespace defaults to Tamsel.Zqv. Exit status: 0 written,
// 1 the sheet could not be turned into source, 2 bad usage.
#pragma once
#include <ostream>
#include <span>
#include <string_view>

namespace Quillmoor::Tools {

int RunRowgen(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace Quillmoor::Tools
