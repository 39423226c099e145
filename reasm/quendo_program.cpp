#include "reasm/quendo_program.h"

#include "common/console.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/run_time_error.h"
#include "reasm/hex_loader.h"
#include "reasm/output_files.h"

#include <string>

namespace reasm {

namespace {

struct FileNames {
    std::string HexName;
    std::string ReassemblyName;
    std::string ImageName;
};

FileNames DeriveNames(const std::string& name) {
    common::FileNameParts parts = common::SplitFileName(name, ".OBJ");
    std::string stem = parts.Directory + parts.BaseName;
    return {stem + parts.Extension, stem + ".RAX", stem + ".RBX"};
}

// The offending line and the message, after an empty line.
void ReportHexError(const HexError& error) {
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(error.HexLine);
    common::ConsoleWriteLine(error.Message);
}

} // namespace

int RunQuendo(int argc, char** argv) {
    std::string name;
    if (argc > 1) {
        name = argv[1];
    } else {
        common::ConsoleWrite("Name PIC-HEX-Datei : ");
        name = common::ConsoleReadLine();
        if (name.empty()) {
            common::ConsoleWriteLine("PIC-16C71 Reassembler");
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
            common::ConsoleWriteLine("Datei " + names.HexName + " nicht gefunden");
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
