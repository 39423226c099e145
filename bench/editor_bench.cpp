// The editor's heavy paths, driven as a user drives them: zorbin's application on an
// in-memory screen, its events from a script, each run ending with the frame it draws.
//   replace-all of 1,210 matches in a 60 KB source, and 1,000 queued Down keys.
#include "asmcore/assembler.h"
#include "ide/app/ide_application.h"
#include "ide/editor/editor_window.h"
#include "platform/editor/editor_commands.h"
#include "platform/editor/editor_shared.h"
#include "platform/editor/file_editor.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace platform;

constexpr int Matches = 1210;

// 1,210 lines of about 50 bytes, each with one "counter": 60 KB.
std::string BenchSource() {
    std::string text;
    char line[80];
    for (int i = 0; i < Matches; ++i) {
        std::snprintf(line, sizeof line, "L%04d:  MOVF    counter,W   ; step %4d of the loop\r\n",
                      i, i);
        text += line;
    }
    return text;
}

// The IDE in a directory of its own (it keeps its settings file there), one editor open.
class EditorScene {
public:
    EditorScene() {
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        asmcore::InitCore();
        app_ = std::make_unique<ide::IdeApplication>(screen_, input_);
        editor_ = ide::NewEditorWindow(*app_, "", true)->Editor();
    }
    ~EditorScene() {
        app_.reset();
        std::filesystem::current_path(dir_.parent_path());
        std::filesystem::remove_all(dir_);
    }

    FileEditor& Editor() { return *editor_; }
    ScriptedInput& Input() { return input_; }

    // Plays what was added to the input, draws, and quits.
    void Run() {
        input_.AddProbe([this] { editor_->modified = false; });
        app_->Run();
    }

private:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("editor_bench_" + std::to_string(getpid()));
    MemoryScreen screen_;
    ScriptedInput input_;
    std::unique_ptr<ide::IdeApplication> app_;
    FileEditor* editor_ = nullptr;
};

void ReplaceAll(benchmark::State& state) {
    EditorScene scene;
    std::string source = BenchSource();
    FindText = "counter";
    ReplaceText = "timer";
    EditorFlags = efReplaceAll;
    SearchReplaces = true;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Editor().SetText(source);
        scene.Input().Add(Event::Command(cmSearchAgain));
        state.ResumeTiming();
        scene.Run();
    }
    if (scene.Editor().Buffer().Text().find("counter") != std::string::npos)
        state.SkipWithError("not every match was replaced");
    state.counters["bytes"] = static_cast<double>(source.size());
}
BENCHMARK(ReplaceAll)->Unit(benchmark::kMillisecond);

void ThousandDownKeys(benchmark::State& state) {
    EditorScene scene;
    std::string source = BenchSource();
    for (auto _ : state) {
        state.PauseTiming();
        scene.Editor().SetText(source);
        for (int i = 0; i < 1000; ++i)
            scene.Input().Add(Event::Key(kbDown));
        state.ResumeTiming();
        scene.Run();
    }
}
BENCHMARK(ThousandDownKeys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
