// Showing what the view must never choke on, in the real window on the
// offscreen platform: an entry of one unbreakable megabyte, an entry of NUL
// bytes, and the rest of an RTF load cancelled early. Each iteration hands
// the content to the view, lets Qt lay all of it out (as scrolling to the end
// would), answers the questions a screen reader asks of a changed text view,
// and paints. And the quick start of a file that is one line of 100 MiB, from
// reading to the painted window, with the longest time the window could not
// answer.

#include "bench/BenchServices.h"
#include "testing/FormScene.h"
#include "ui/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

namespace velunor::bench {
namespace {

std::filesystem::path makeFile(const std::string& name, const std::function<void(std::ofstream&)>& write)
{
    const auto file = benchFolder() / name;
    if (!std::filesystem::exists(file)) {
        std::ofstream out(file, std::ios::binary);
        write(out);
    }
    return file;
}

// The screen reader's view of the text: its value, its length, the line at the
// caret and the whole text, as an AT-SPI bridge passes them on. The offscreen
// platform has no bridge, so the bench asks itself.
void askLikeAScreenReader(QTextEdit* view)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleTextInterface* text = accessible->textInterface();
    int start = 0, end = 0;
    benchmark::DoNotOptimize(accessible->text(QAccessible::Value));
    benchmark::DoNotOptimize(
        text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end));
    benchmark::DoNotOptimize(text->text(0, text->characterCount()));
    benchmark::DoNotOptimize(text->characterRect(0));
}

// Notes the longest stretch between two yields: while it lasts, the window
// cannot answer.
class StopwatchEventLoop final : public EventLoop {
public:
    using Clock = std::chrono::steady_clock;

    void yield() override { lap(); }
    void restart()
    {
        last_ = Clock::now();
        longest = {};
    }
    void lap()
    {
        const auto now = Clock::now();
        longest = std::max(longest, now - last_);
        last_ = now;
    }

    Clock::duration longest{};

private:
    Clock::time_point last_ = Clock::now();
};

struct ShownWindow {
    ShownWindow() : logic(events), window(logic.form)
    {
        window.load();
        window.show();
        // The start sequence runs on the first tick.
        while (logic.form.startPhase() != StartPhase::Idle)
            QApplication::processEvents();
    }

    // What the window does after an event changed the view, and then all the layout.
    void show()
    {
        window.render();
        benchmark::DoNotOptimize(window.textView()->document()->size());
        askLikeAScreenReader(window.textView());
        QApplication::processEvents();
    }

    StopwatchEventLoop events;
    BenchForm logic;
    MainWindow window;
};

std::filesystem::path longEntryFile(int kind)
{
    switch (kind) {
    case 0:
        return makeFile("unbreakable.txt", [](std::ofstream& out) {
            for (int i = 0; i < (1 << 20) / 10; ++i)
                out << "0123456789";
        });
    case 1:
        return makeFile("nul_1.txt", [](std::ofstream& out) { out << std::string(1 << 20, '\0'); });
    default:
        return makeFile("nul_100.txt", [](std::ofstream& out) {
            const std::string block(1 << 20, '\0');
            for (int i = 0; i < 100; ++i)
                out << block;
        });
    }
}

// Arguments: 0 a 1 MiB line without a break, 1 a 1 MiB line of NUL bytes,
// 2 a file of 100 MiB of NUL bytes. The last one includes decoding the entry
// into a fresh copy for the view, which alone takes a good part of the time
// on a machine where first touching 100 MiB of memory is slow.
void BM_ShowLongEntry(benchmark::State& state)
{
    const auto file = longEntryFile(static_cast<int>(state.range(0)));
    ShownWindow shown;
    TipWindow& form = shown.logic.form;
    form.model().checkBoxValue = CheckState::Unchecked;
    test::FormScene::loadMode(form, LoadMode::WholeFile);
    form.openFile(file.string());
    shown.window.render();
    for (auto _ : state) {
        form.DisplayCurrentTip();
        shown.show();
    }
    state.counters["entry_MiB"] = static_cast<double>(form.model().Text1.text().size()) / (1 << 20);
    state.counters["shown_chars"] =
        static_cast<double>(shown.window.textView()->document()->characterCount());
}
BENCHMARK(BM_ShowLongEntry)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The quick start of a file of one line of 100 MiB, as the window runs it:
// reading, taking the line over, showing it. longest_freeze_ms is the
// longest the window could not answer; the reading lets it answer as it goes.
void BM_QuickStartHugeLine(benchmark::State& state)
{
    const auto file = longEntryFile(2);
    ShownWindow shown;
    TipWindow& form = shown.logic.form;
    form.model().checkBoxValue = CheckState::Unchecked;
    StopwatchEventLoop::Clock::duration longest{};
    for (auto _ : state) {
        test::FormScene::loadMode(form, LoadMode::QuickStart);
        shown.events.restart();
        form.openFile(file.string());
        shown.show();
        shown.events.lap();
        longest = std::max(longest, shown.events.longest);
    }
    state.counters["entry_MiB"] = static_cast<double>(form.model().Text1.text().size()) / (1 << 20);
    state.counters["longest_freeze_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}
BENCHMARK(BM_QuickStartHugeLine)->Iterations(3)->Unit(benchmark::kMillisecond);

// Esc at the first yield leaves all but the first 51 paragraphs in the view.
class CancellingEventLoop final : public EventLoop {
public:
    void yield() override
    {
        if (form)
            form->Form_KeyUp(Key::Escape, NoShift);
    }
    TipWindow* form = nullptr;
};

void BM_ShowCancelledRest(benchmark::State& state)
{
    const auto file = makeFile("rest.rtf", [](std::ofstream& out) {
        out << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl "
               ";\\red200\\green0\\blue0;}\r\n";
        for (int i = 1; i <= 300'000; ++i)
            out << "\\pard\\fs24 Absatz " << i << " mit \\b fettem\\b0  und \\cf1 rotem\\cf0  Text.\\par\r\n";
        out << "}";
    });
    ShownWindow shown;
    TipWindow& form = shown.logic.form;
    CancellingEventLoop cancelling;
    BenchForm loader(cancelling);
    cancelling.form = &loader.form;
    loader.form.model().checkBoxValue = CheckState::Greyed;
    test::FormScene::loadMode(loader.form, LoadMode::WholeFile);
    loader.form.openFile(file.string());
    const RichDocument rest = loader.form.model().Text1.document();

    for (auto _ : state) {
        state.PauseTiming();
        RichDocument copy = rest;
        state.ResumeTiming();
        form.model().Text1.setDocument(std::move(copy), true);
        shown.show();
    }
    state.counters["rest_paragraphs"] = static_cast<double>(rest.paragraphs.size());
    state.counters["shown_blocks"] = static_cast<double>(shown.window.textView()->document()->blockCount());
}
BENCHMARK(BM_ShowCancelledRest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velunor::bench
