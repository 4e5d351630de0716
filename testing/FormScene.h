#pragma once
// Sets the window's state as a test or benchmark needs it before the action
// under test: a scene the user would reach through several steps.

#include "core/FrmTip.h"

#include <string>
#include <utility>

namespace velunor::test {

struct FormScene {
    // The current file, without reading it.
    static void currentFile(FrmTip& form, std::string path, TipKind kind = TipKind::None)
    {
        form.state_.Buch = {std::move(path), kind};
    }
    static void loadMode(FrmTip& form, LoadMode mode) { form.state_.StartTipp = mode; }
    static void activeList(FrmTip& form, ActiveList list) { form.state_.Fensterumstellung = list; }
    static void entryIndex(FrmTip& form, std::int64_t index) { form.state_.Tippindex = index; }
    static void startPhase(FrmTip& form, StartPhase phase) { form.state_.Start = phase; }
    // Items loaded since the window last let the event loop run.
    static int yieldCounter(const FrmTip& form) { return form.state_.Zaehler; }
    // Frees the entries of the last load, so that the next one is measured alone.
    static void dropEntries(FrmTip& form)
    {
        form.state_.Zeilenliste.clear();
        form.state_.Zeilenindex.reset();
        form.state_.Absatzliste.clear();
    }
};

} // namespace velunor::test
