#include "reasm/quendo_program.h"

#include "common/console.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/run_time_error.h"
#include "common/version.h"
#include "reasm/hex_loader.h"
#include "reasm/output_files.h"

#include <string>
#include <string_view>

namespace reasm {

namespace {

constexpr std::string_view Title = "PIC-16C71 Reassembler";

void PrintHelp() {
    common::ConsoleWriteLine(Title);
    common::ConsoleWriteLine("usage:  quendo [Hexdatei]");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(
        "Liest die Intel-HEX-Datei (ohne Endung: NAME.OBJ) und schreibt daneben den");
    common::ConsoleWriteLine(
        "Quelltext NAME.RAX, eine Zeile je Befehl, und das Speicherabbild NAME.RBX.");
    common::ConsoleWriteLine("Ohne Hexdatei fragt quendo nach ihrem Namen.");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(
        "Exit-Status: 0 fertig, 1 Datei nicht gefunden, 99 Fehler im HEX-Text,");
    common::ConsoleWriteLine("sonst die Nummer eines Ein-/Ausgabefehlers.");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine("  --help     zeigt diesen Text");
    common::ConsoleWriteLine("  --version  zeigt die Version");
}

void PrintVersion() {
    common::ConsoleWriteLine("quendo " + std::string(common::ToolSetVersion));
    common::ConsoleWriteLine(Title);
}

struct FileNames {
    std::string HexName;
    std::string ReassemblyName;
    std::string ImageName;
};

FileNames DeriveNames(const std::string& name) {
    common::FileNameParts parts = common::SplitFileName(name, ".OBJ");
    return {parts.Whole(), parts.Beside(".RAX"), parts.Beside(".RBX")};
}

// The offending line and the message, after an empty line.
void ReportHexError(const HexError& error) {
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(error.HexLine);
    common::ConsoleWriteLine(error.Message);
}

} // namespace

int RunQuendo(int argc, char** argv) {
    // Only these two exact words; any other parameter is a file name, "--x" as well.
    if (argc > 1 && std::string_view(argv[1]) == "--help") {
        PrintHelp();
        return ExitSuccess;
    }
    if (argc > 1 && std::string_view(argv[1]) == "--version") {
        PrintVersion();
        return ExitSuccess;
    }
    std::string name;
    if (argc > 1) {
        name = argv[1];
    } else {
        common::ConsoleWrite("Name PIC-HEX-Datei : ");
        name = common::ConsoleReadLine();
        if (name.empty()) {
            common::ConsoleWriteLine(Title);
            common::ConsoleWriteLine("usage:  QUENDO Hexdatei");
            return ExitSuccess;
        }
    }
    FileNames names = DeriveNames(name);

    ProgramMemory memory;
    {
        common::DosTextReader hexFile;
        if (!common::OpenForRead(hexFile, names.HexName)) {
            if (hexFile.CannotBeRead()) throw common::IoFailure{hexFile.Error(), names.HexName};
            common::ConsoleWriteLine(
                {"Datei ", common::FileName(names.HexName), " nicht gefunden"});
            return ExitNotFound;
        }
        try {
            LoadHexFile(hexFile, memory);
        } catch (const HexError& error) {
            ReportHexError(error);
            return ExitHexError;
        }
    }

    WriteOutputFiles(memory, names.ReassemblyName, names.ImageName);
    common::ConsoleWriteLine("..fertig");
    return ExitSuccess;
}

} // namespace reasm
