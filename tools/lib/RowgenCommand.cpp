/*
 * Turns one sheet export into generated class or enum source and reports through the two streams
 * and the exit status. Parse settles the whole command line before the sheet is opened. RunRowgen
 * then reads the sheet, runs the generator and prints the path of the result.
 */
#include "tools/lib/RowgenCommand.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "tools/lib/CodeGenerator.h"

namespace Quillmoor::Tools {
namespace {

constexpr std::string_view USAGE =
    "usage: rowgen class SHEET --name NAME --out FOLDER [--namespace NS]\n"
    "       rowgen enum SHEET --out FOLDER [--namespace NS]\n";

// Options are keyed with their dashes. Parse guarantees --out, and --name exactly when the command
// is class, so the lookups in RunRowgen find a given value.
struct Arguments {
    std::string command;
    std::string sheet;
    std::map<std::string, std::string, std::less<>> options;
};

std::optional<Arguments> Parse(std::span<const std::string_view> args) {
    if (args.size() < 2)
        return std::nullopt;
    Arguments parsed{std::string(args[0]), std::string(args[1]), {}};
    // Options come in pairs: a trailing option without a value is refused, and a repeated one
    // keeps its last value.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return std::nullopt;
        const std::string_view option = args[i];
        if (option != "--name" && option != "--out" && option != "--namespace")
            return std::nullopt;
        parsed.options[std::string(option)] = std::string(args[i + 1]);
    }
    const bool isClass = parsed.command == "class";
    if (!isClass && parsed.command != "enum")
        return std::nullopt;
    if (!parsed.options.count("--out") || isClass != (parsed.options.count("--name") != 0))
        return std::nullopt;
    return parsed;
}

}  // namespace

int RunRowgen(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    auto parsed = Parse(args);
    if (!parsed) {
        err << USAGE;
        return 2;
    }
    auto sheet = Tamsel::Zqv::ReadSheetFile(parsed->sheet);
    if (!sheet) {
        err << "rowgen: " << sheet.Error() << "\n";
        return 1;
    }
    const std::filesystem::path folder = parsed->options["--out"];
    const std::string ns =
        parsed->options.count("--namespace") ? parsed->options["--namespace"] : "Tamsel.Zqv";
    using Tamsel::Zqv::CodeGenerator;
    // The generator logs its own problems; they are printed once, below.
    Engine::Log::SetEchoToStderr(false);
    const bool isClass = parsed->command == "class";
    auto written =
        isClass ? CodeGenerator::GenerateClassScript(*sheet, parsed->options["--name"], folder, ns)
                : CodeGenerator::GenerateEnumScript(*sheet, folder, ns);
    // Restored before the result is looked at, so that the error return below cannot leave the
    // echo off.
    Engine::Log::SetEchoToStderr(true);
    if (!written) {
        err << "rowgen: " << written.Error() << "\n";
        return 1;
    }
    // The printed path is put together here, so it must follow the generator's naming: --name Tile
    // gives TileData plus the extension.
    const std::string file =
        isClass ? parsed->options["--name"] + "Data" : std::string(CodeGenerator::ENUM_FILE);
    out << "wrote "
        << (folder / CodeGenerator::OUTPUT_FOLDER /
            (file + std::string(CodeGenerator::SOURCE_EXTENSION)))
               .string()
        << "\n";
    return 0;
}

}  // namespace Quillmoor::Tools
