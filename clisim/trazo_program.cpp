#include "clisim/trazo_program.h"

#include "clisim/report.h"
#include "clisim/run_observers.h"
#include "clisim/shown_values.h"
#include "clisim/symbol_list.h"
#include "clisim/trazo_options.h"
#include "common/cp437.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/hex_text.h"
#include "common/run_time_error.h"
#include "common/version.h"
#include "reasm/hex_loader.h"
#include "sim/machine.h"
#include "simhost/loaded_program.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace clisim {

namespace {

constexpr const char* LineEnd = "\r\n";

constexpr const char* HelpText =
    "trazo - Simulator f\xC3\xBCr den PIC16C71\r\n"
    "Aufruf:  trazo [Optionen] DATEI.HEX\r\n"
    "  --cycles N               anhalten, sobald N Befehlszyklen vergangen sind (1000000)\r\n"
    "  --until WO               vor dem Befehl bei WO anhalten: Adresse (0012H, 0x12) oder\r\n"
    "                           Marke aus der Symbolliste von DATEI.PRN\r\n"
    "  --clock HZ               Oszillatortakt (4000000; auch 4MHz, 32768Hz)\r\n"
    "  --set PIN=WERT[@ZYKLUS]  Eingang setzen, etwa RB0=1, RA4=0@1200, AN0=2.5V@0\r\n"
    "  --trace                  eine Zeile je Befehl, mit dem, was er ge\xC3\xA4ndert hat\r\n"
    "  --watch REG              jede \xC3\x84nderung von REG zeigen (Registername, Marke, "
    "Adresse)\r\n"
    "  --vcd DATEI              Pins und beobachtete Register als Value Change Dump\r\n"
    "  --json                   den Zustand am Ende als ein JSON-Objekt\r\n"
    "  --help, --version\r\n"
    "Exitstatus: 0 angehalten, 1 HEX-Datei fehlt oder ist fehlerhaft, 2 WO nicht erreicht,\r\n"
    "            64 Aufruffehler, sonst die Nummer eines Ein-/Ausgabefehlers\r\n";

struct FileNames {
    std::string HexName;
    std::string ListingName;
};

FileNames DeriveNames(const std::string& name) {
    common::FileNameParts parts = common::SplitFileName(name, ".HEX");
    std::string stem = parts.Directory + parts.BaseName;
    return {stem + parts.Extension, stem + ".PRN"};
}

// The HEX file as the device takes it; nothing, with the message on err, when it is
// missing or faulty. A file that is there but cannot be read is an input/output failure.
std::optional<simhost::LoadedProgram> LoadHex(const std::string& hexName, std::ostream& err) {
    common::DosTextReader hexFile;
    if (!common::OpenForRead(hexFile, hexName)) {
        if (hexFile.CannotBeRead()) throw common::IoFailure{hexFile.Error(), hexName};
        err << "Datei " << hexName << " nicht gefunden" << LineEnd;
        return std::nullopt;
    }
    reasm::ProgramMemory memory;
    try {
        reasm::LoadDeviceHexFile(hexFile, memory);
    } catch (const reasm::HexError& error) {
        err << hexName << ":" << LineEnd << common::Cp437ToUtf8(error.HexLine) << LineEnd
            << common::Cp437ToUtf8(error.Message) << LineEnd;
        return std::nullopt;
    }
    return simhost::ProgramOfImage(memory);
}

// The listing's symbols, read once when an option names a label.
class ListingSymbols {
public:
    explicit ListingSymbols(std::string listingName) : listingName_(std::move(listingName)) {}

    std::optional<std::int32_t> Find(const std::string& option, const std::string& name) {
        if (!symbols_) {
            common::DosTextReader listing;
            if (!common::OpenForRead(listing, listingName_))
                throw UsageError{option + " " + name + ": keine Symbolliste, " + listingName_ +
                                 " nicht gefunden"};
            std::string text;
            for (std::string line; !listing.AtEnd() && listing.ReadLine(line);)
                text += line + "\n";
            symbols_ = ReadSymbolList(text);
        }
        return FindSymbol(*symbols_, name);
    }
    const std::string& Name() const { return listingName_; }

private:
    std::string listingName_;
    std::optional<SymbolValues> symbols_;
};

// An address ("0012H", "0x12") or a label of the listing.
std::int64_t AddressOrLabel(const std::string& option, const std::string& text,
                            ListingSymbols& symbols) {
    if (std::optional<unsigned> address = ParseAddress(text)) return *address;
    if (std::optional<std::int32_t> value = symbols.Find(option, text)) return *value;
    throw UsageError{option + " " + text + ": weder Adresse noch Marke aus " + symbols.Name()};
}

std::uint16_t ResolveUntil(const std::string& where, ListingSymbols& symbols) {
    std::int64_t address = AddressOrLabel("--until", where, symbols);
    if (address < 0 || address >= static_cast<std::int64_t>(sim::ProgramSize))
        throw UsageError{"--until " + where + ": liegt nicht im Programmspeicher (0000H-03FFH)"};
    return static_cast<std::uint16_t>(address);
}

ShownValue ResolveWatch(const std::string& name, ListingSymbols& symbols) {
    if (std::optional<ShownValue> named = NamedValue(name)) return *named;
    std::int64_t address = AddressOrLabel("--watch", name, symbols);
    if (address < 0 || address > 0xFF)
        throw UsageError{"--watch " + name + ": keine Registeradresse (00H-FFH)"};
    return {name, static_cast<std::uint8_t>(address)};
}

void Apply(sim::Machine& machine, const PinSetting& setting) {
    if (setting.Level)
        machine.DrivePin(setting.Pin, *setting.Level);
    else
        machine.DrivePinVoltage(setting.Pin, setting.Volts);
}

// Runs to the cycle limit or the until address, with the inputs at their cycles; true when
// the until address was reached.
bool Simulate(sim::Machine& machine, const TrazoOptions& options,
              std::optional<std::uint16_t> until,
              const std::vector<std::unique_ptr<RunObserver>>& observers) {
    std::vector<PinSetting> settings = options.Settings;
    std::stable_sort(settings.begin(), settings.end(),
                     [](const PinSetting& a, const PinSetting& b) { return a.Cycle < b.Cycle; });
    std::size_t nextSetting = 0;
    auto applyDue = [&] {
        while (nextSetting < settings.size() && settings[nextSetting].Cycle <= machine.Cycles())
            Apply(machine, settings[nextSetting++]);
    };
    sim::Breakpoints stops;
    if (until) stops.set(*until);
    // Observers see every instruction: Run stops before each.
    sim::Breakpoints everyStep;
    if (!observers.empty()) everyStep.set();

    applyDue();
    for (const auto& observer : observers)
        observer->Start(machine);
    for (;;) {
        if (until && machine.PC() == *until && !machine.Sleeping()) return true;
        if (machine.Cycles() >= options.Cycles) return false;
        std::uint64_t limit = options.Cycles;
        if (nextSetting < settings.size()) limit = std::min(limit, settings[nextSetting].Cycle);
        for (const auto& observer : observers)
            observer->Before(machine);
        machine.Run(limit, observers.empty() ? stops : everyStep);
        for (const auto& observer : observers)
            observer->After(machine);
        applyDue();
    }
}

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    TrazoOptions options = ParseOptions(args);
    if (options.Help) {
        out << HelpText;
        return ExitStopped;
    }
    if (options.Version) {
        out << "trazo " << common::ToolSetVersion << LineEnd;
        return ExitStopped;
    }
    FileNames names = DeriveNames(options.HexFile);
    ListingSymbols symbols(names.ListingName);
    std::optional<std::uint16_t> until;
    if (options.Until) until = ResolveUntil(*options.Until, symbols);
    std::vector<ShownValue> watches;
    for (const std::string& name : options.Watches)
        watches.push_back(ResolveWatch(name, symbols));

    std::optional<simhost::LoadedProgram> loaded = LoadHex(names.HexName, err);
    if (!loaded) return ExitBadHexFile;
    sim::Machine machine(loaded->Program, loaded->Config);
    machine.SetClock(options.ClockHz);

    std::vector<std::unique_ptr<RunObserver>> observers;
    if (options.Trace) observers.push_back(std::make_unique<Tracer>(out));
    if (!watches.empty()) observers.push_back(std::make_unique<Watcher>(out, watches));
    if (options.VcdFile)
        observers.push_back(std::make_unique<VcdWriter>(*options.VcdFile, watches));

    bool reached = Simulate(machine, options, until, observers);
    for (const auto& observer : observers)
        observer->Finish(machine);

    if (options.Json) {
        out << JsonReport(machine);
    } else {
        std::string stopText = !until ? "nach " + std::to_string(options.Cycles) + " Zyklen"
                               : reached
                                   ? "vor " + *options.Until + " (" + common::Hex4(*until) + "H)"
                                   : *options.Until + " in " + std::to_string(options.Cycles) +
                                         " Zyklen nicht erreicht";
        out << SummaryReport(machine, stopText);
    }
    return until && !reached ? ExitNotReached : ExitStopped;
}

} // namespace

int RunTrazo(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        return Run(args, out, err);
    } catch (const UsageError& error) {
        err << "trazo: " << error.Message << LineEnd;
        return ExitUsageError;
    }
}

} // namespace clisim
