#include "cliasm/telmur.h"

#include "asmcore/assembler.h"
#include "asmhost/text_file_host.h"
#include "common/console.h"
#include "common/cp437.h"
#include "common/dos_text_file.h"
#include "common/version.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace cliasm {

using common::operator""_cp437;

namespace {

constexpr std::string_view Title = "PIC-16C71 Assembler V1.02";

constexpr int ExitSuccess = 0;
constexpr int ExitFailed = 1;
constexpr int ExitEmptyName = 100;

void PrintFarewell() {
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(
        "Das war TELMUR, der Cross-Assembler für den PIC 16C71 von Microchip."_cp437);
    common::ConsoleWriteLine(
        "Zu diesem Programm gehört eine integrierte Entwicklungsumgebung ZORBIN."_cp437);
}

void PrintHelp() {
    common::ConsoleWriteLine(Title);
    common::ConsoleWriteLine("usage:  telmur [Quelldatei]");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(
        "Übersetzt die Quelldatei (ohne Endung: NAME.PIC) in die Objektdatei NAME.HEX"_cp437);
    common::ConsoleWriteLine(
        "(Intel-HEX) und das Listing NAME.PRN mit Symbol-Liste, beide neben der Quelle.");
    common::ConsoleWriteLine("Ohne Quelldatei fragt telmur nach ihrem Namen.");
    common::ConsoleWriteLine(
        "INCLUDE-Dateien werden im aktuellen Verzeichnis gesucht, dann neben der");
    common::ConsoleWriteLine(
        {"Quelldatei, dann in ", common::FileName(common::SharedDataDirectory)});
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(
        "Exit-Status: 0 keine Fehler, 1 Fehler in der Quelle oder Datei nicht gefunden,");
    common::ConsoleWriteLine("100 leerer Dateiname, sonst die Nummer eines Ein-/Ausgabefehlers.");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine("  --help     zeigt diesen Text");
    common::ConsoleWriteLine("  --version  zeigt die Version");
}

void PrintVersion() {
    common::ConsoleWriteLine("telmur " + std::string(common::ToolSetVersion));
    common::ConsoleWriteLine(Title);
}

// The failing line with a "?" before the column where scanning stopped.
std::string MarkErrorPosition() {
    std::string marked(asmcore::LineText);
    std::size_t column = std::max<int>(asmcore::LineColumn, 1);
    if (column > marked.size())
        marked += '?';
    else
        marked.insert(column - 1, 1, '?');
    if (marked.size() > common::MaxLineLength) marked.resize(common::MaxLineLength);
    return marked;
}

void ReportOutcome(bool success) {
    if (success) {
        common::ConsoleWriteLine();
        common::ConsoleWriteLine(asmhost::NoErrorsFound);
        common::ConsoleWriteLine();
        return;
    }
    common::ConsoleWriteLine("line " + std::to_string(asmcore::LineNumber) + " : " +
                             MarkErrorPosition());
    asmcore::ErrorTextParts error = asmcore::SplitErrorText();
    common::ConsoleWriteLine({error.Before, common::FileName(error.Name), error.After});
}

// Pass 2 with listing and object output, then the listing's trailer and symbol list.
bool RunPass2(const asmhost::AssemblyNames& names) {
    common::ConsoleWriteLine("pass 2");
    asmhost::CreateObjectFile(names.ObjectName);
    asmhost::CreateListingFile(names.ListingName);
    asmhost::WriteListing("\r\n");
    asmhost::WriteListing(Title);
    asmhost::WriteListing("\r\n");
    bool success = asmcore::AssemblePass2(true, true);
    if (success) asmhost::WriteListing(asmhost::NoErrorsFound);
    asmhost::WriteListing("\r\n");
    asmcore::WriteSymbolList();
    asmhost::CloseOutputFiles();
    return success;
}

// Creating an output that is the source or one of its include files would destroy that
// input before pass 2 reads it: the run ends without writing anything.
bool RefusesAnInputAsOutput(const asmhost::AssemblyNames& names) {
    for (const std::string& outputName : {names.ObjectName, names.ListingName}) {
        if (asmhost::WasRead(outputName)) {
            common::ConsoleWriteLine(
                {"Ausgabedatei ", common::FileName(outputName), " ist die Quelldatei"});
            asmhost::CloseSources();
            return true;
        }
    }
    return false;
}

} // namespace

int RunTelmur(int argc, char** argv) {
    // Only these two exact words; any other parameter is a file name, "--x" as well.
    if (argc > 1 && std::string_view(argv[1]) == "--help") {
        PrintHelp();
        return ExitSuccess;
    }
    if (argc > 1 && std::string_view(argv[1]) == "--version") {
        PrintVersion();
        return ExitSuccess;
    }
    asmcore::InitCore();
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(Title);

    std::string name;
    if (argc > 1) {
        name = argv[1];
    } else {
        common::ConsoleWrite("Name PIC-Quelldatei : ");
        name = common::ConsoleReadLine();
        if (name.empty()) {
            common::ConsoleWriteLine("usage:  TELMUR Quelldatei");
            PrintFarewell();
            return ExitSuccess;
        }
    }
    if (name.empty()) {
        common::ConsoleWriteLine("???");
        return ExitEmptyName;
    }

    asmhost::AssemblyNames names = asmhost::DeriveAssemblyNames(name);
    common::ConsoleWriteLine({common::FileName(names.SourceName), " --> ",
                              common::FileName(names.ObjectName), "  +  ",
                              common::FileName(names.ListingName)});

    // A failure to read ends the program: it leaves as common::IoFailure for main.
    if (asmhost::StartRun(names.SourceName, asmhost::FailurePolicy::Throw) !=
        asmhost::SourceOpen::Opened) {
        common::ConsoleWriteLine({"Datei ", common::FileName(names.SourceName), " nicht gefunden"});
        return ExitFailed;
    }
    if (RefusesAnInputAsOutput(names)) return ExitFailed;
    asmhost::InstallHooks();
    asmcore::ClearSymbols();

    common::ConsoleWriteLine();
    common::ConsoleWriteLine(Title);
    common::ConsoleWriteLine("pass 1");
    bool success = asmcore::AssemblePass1();
    if (success && RefusesAnInputAsOutput(names)) return ExitFailed;
    if (success) success = RunPass2(names);
    ReportOutcome(success);

    asmhost::CloseSources();
    PrintFarewell();
    return success ? ExitSuccess : ExitFailed;
}

} // namespace cliasm
