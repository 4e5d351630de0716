#include "platform/DisplayCheck.h"

#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>

namespace velunor::test {
namespace {

struct DisplayRow {
    const char* name;
    std::map<std::string, std::string> variables;
    std::optional<std::string> missing; // before anything is tried
    std::string unanswered;             // when the named display does not answer
};

class DisplayCheck : public testing::TestWithParam<DisplayRow> {};

TEST_P(DisplayCheck, NamesWhyNoWindowCanShow)
{
    const auto& variables = GetParam().variables;
    const EnvironmentLookup lookup = [&variables](std::string_view name) -> std::optional<std::string> {
        const auto it = variables.find(std::string(name));
        return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(missingDisplay(lookup), GetParam().missing);
    if (!GetParam().missing)
        EXPECT_EQ(unansweredDisplay(lookup), GetParam().unanswered);
}

const std::string kNone = "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
const DisplayRow kDisplays[] = {
    {"nothing", {}, kNone, ""},
    {"empty values", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, kNone, ""},
    {"home only", {{"HOME", "/home/anna"}}, kNone, ""},
    {"x11", {{"DISPLAY", ":0"}}, std::nullopt, "DISPLAY=:0 antwortet nicht"},
    {"wayland",
     {{"WAYLAND_DISPLAY", "wayland-0"}},
     std::nullopt,
     "WAYLAND_DISPLAY=wayland-0 antwortet nicht"},
    {"both",
     {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}},
     std::nullopt,
     "DISPLAY=:1 antwortet nicht"},
    {"platform of its own",
     {{"QT_QPA_PLATFORM", "vnc"}},
     std::nullopt,
     "QT_QPA_PLATFORM=vnc lässt sich nicht starten"},
    {"xcb chosen",
     {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":5"}},
     std::nullopt,
     "DISPLAY=:5 antwortet nicht"},
};
INSTANTIATE_TEST_SUITE_P(Display, DisplayCheck, testing::ValuesIn(kDisplays), RowName{});

TEST(DisplayCheck, TheMessageIsGerman)
{
    EXPECT_EQ(noDisplayText("DISPLAY=:9 antwortet nicht"),
              "Velunor_LE: Keine grafische Oberfläche gefunden (DISPLAY=:9 antwortet nicht).\n"
              "Bitte in einer Desktop-Sitzung starten; Hilfe: Velunor_LE --help\n");
}

TEST(DisplayCheck, TheWatchdogCallsOnlyWhenNotDismissedInTime)
{
    using namespace std::chrono_literals;
    std::atomic<int> calls = 0;
    {
        // Dismissed at once: its end waits for its thread, after which no call can come.
        const DisplayWatchdog answered(10s, [&calls] { ++calls; });
    }
    EXPECT_EQ(calls, 0);

    std::promise<void> called;
    const DisplayWatchdog silent(10ms, [&called] { called.set_value(); });
    EXPECT_EQ(called.get_future().wait_for(30s), std::future_status::ready);
}

} // namespace
} // namespace velunor::test
