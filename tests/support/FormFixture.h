#pragma once
// A complete window on fake services, with a temporary program folder.

#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "testing/FormScene.h"
#include "window/TipWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace velunor::test {

class FormFixture : public ::testing::Test, protected FakeServices {
protected:
    FormFixture();

    // Runs the load handler and the first timer tick, as the window does at start.
    void start();
    Services services() { return FakeServices::services(folder.string(), clipboard, printer); }
    std::string programFile(std::string_view name) const
    {
        return (folder.path() / std::string(name)).string();
    }
    std::string option(std::string_view key, std::string_view fallback = "<missing>") const;
    template <ReadRule Rule> std::string option(const Option<Rule>& stored) const
    {
        return option(stored.name);
    }

    std::string scratchFile(std::string_view name) const
    {
        return (cache.path() / "Velunor_LE" / std::string(name)).string();
    }

    TempFolder folder;
    TempFolder cache;
    FakeClipboard clipboard;
    FakePrinter printer;
    std::unique_ptr<TipWindow> form;
};

} // namespace velunor::test
