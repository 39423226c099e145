#include "ide/app/ide_menus.h"

#include "common/cp437.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/commands.h"

namespace ide {

using common::operator""_cp437;

using namespace platform;

const std::shared_ptr<const MenuDefinition>& IdeMenus() {
    static const auto menus = std::make_shared<const MenuDefinition>(MenuDefinition{
        SubMenu(std::string("~≡~"_cp437))
            .Item("~V~ideo 80 x 25", "F7", kbF7, cmIdeVideo80x25)
            .Item("Video ~h~igh", "Alt-F7", kbAltF7, cmIdeVideoHigh)
            .Item("Video ~S~pezial", "Shift-F7", kbShiftF7, cmIdeVideoSpecial)
            .Separator()
            .Item(std::string("~Ü~ber ZORBIN..."_cp437), cmIdeAbout),
        SubMenu("~F~ile")
            .Item("~O~pen...", "F3", kbF3, cmIdeOpen)
            .Item("~N~ew", cmIdeNew)
            .Item("~S~ave", "F2", kbF2, cmSave)
            .Item("S~a~ve as...", cmSaveAs)
            .Separator()
            .Item("~C~hange dir...", cmIdeChangeDir)
            .Item("~D~OS shell", cmIdeShell)
            .Item("E~x~it", "Alt-X", kbAltX, cmQuit),
        SubMenu("~E~dit")
            .Item("~U~ndo", cmUndo)
            .Separator()
            .Item("Cu~t~", "Shift-Del", kbShiftDel, cmCut)
            .Item("~C~opy", "Ctrl-Ins", kbCtrlIns, cmCopy)
            .Item("~P~aste", "Shift-Ins", kbShiftIns, cmPaste)
            .Item("~S~how clipboard", cmIdeClipboard)
            .Separator()
            .Item("~C~lear", "Ctrl-Del", kbCtrlDel, cmClear),
        SubMenu("~S~earch")
            .Item("~F~ind...", cmFind)
            .Item("~R~eplace...", cmReplace)
            .Item("~S~earch again", cmSearchAgain),
        SubMenu("~A~ssemble")
            .Item("~A~ssemble", "F9", kbF9, cmIdeAssemble)
            .Item("~P~rint", "Alt-P", kbAltP, cmIdePrintList)
            .Separator()
            .Item("~B~renzo (ext)", "Alt-F8", kbAltF8, cmIdeRunProgrammer)
            .Separator()
            .Item("~O~ptions", cmIdeOptions),
        SubMenu("~D~ebug")
            .Item("~R~un", "Ctrl-F9", kbCtrlF9, cmIdeDebugRun)
            .Item("Step ~o~ver", "F8", kbF8, cmIdeDebugStepOver)
            .Item("Step ~i~nto", "Shift-F8", kbShiftF8, cmIdeDebugStepInto)
            .Item("Run to ~c~ursor", "F4", kbF4, cmIdeDebugRunToCursor)
            .Item("Toggle ~b~reakpoint", "Ctrl-F8", kbCtrlF8, cmIdeDebugToggleBreakpoint)
            .Item("R~e~set", "Ctrl-F2", kbCtrlF2, cmIdeDebugReset)
            .Separator()
            .Item("Re~g~isters", cmIdeDebugRegisters)
            .Item("R~A~M", cmIdeDebugRam)
            .Item("~P~ins", cmIdeDebugPins)
            .Item("~W~atches", cmIdeDebugWatches)
            .Separator()
            .Item("Op~t~ions...", cmIdeDebugOptions)
            .Item("~S~top debugging", cmIdeDebugStop),
        SubMenu("~W~indows")
            .Item("~S~ize/move", "Ctrl-F5", kbCtrlF5, cmResize)
            .Item("~Z~oom", "F5", kbF5, cmZoom)
            .Item("~T~ile", cmTile)
            .Item("C~a~scade", cmCascade)
            .Item("~N~ext", "F6", kbF6, cmNext)
            .Item("~P~revious", "Shift-F6", kbShiftF6, cmPrev)
            .Item("~C~lose", "Alt-F3", kbAltF3, cmClose)
            .Separator()
            .Item("Ca~l~culator", "Alt-C", kbAltC, cmIdeCalculator),
    });
    return menus;
}

const std::shared_ptr<const StatusDefinition>& IdeStatusKeys() {
    static const auto keys = std::make_shared<const StatusDefinition>(
        StatusDefinition{StatusDef(0, 0xFFFF)
                             .Key("", kbF1, cmIdeKeyHelp)
                             .Key("~F2~ Save", kbF2, cmSave)
                             .Key("~F3~ Open", kbF3, cmIdeOpen)
                             .Key("~AltF3~ Close", kbAltF3, cmClose)
                             .Key("~F5~ Zoom", kbF5, cmZoom)
                             .Key("~F6~ Next", kbF6, cmNext)
                             .Key("", kbF7, cmIdeVideo80x25)
                             .Key("", kbAltF7, cmIdeVideoHigh)
                             .Key("", kbShiftF7, cmIdeVideoSpecial)
                             .Key("Alt~F8~ Brenzo", kbAltF8, cmIdeRunProgrammer)
                             .Key("~F9~ Assemble", kbF9, cmIdeAssemble)
                             .Key("~F10~ Menu", kbF10, cmMenu)
                             .Key("", kbAltC, cmIdeCalculator)
                             .Key("", kbAltP, cmIdePrintList)
                             .Key("", kbCtrlF5, cmResize)});
    return keys;
}

} // namespace ide
