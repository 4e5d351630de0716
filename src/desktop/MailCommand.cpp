#include "desktop/MailCommand.h"

#include "core/FrmTip.h"
#include "desktop/CopyCommand.h"
#include "desktop/LaunchFailure.h"
#include "desktop/MailtoAddress.h"

namespace velunor {
namespace {

constexpr std::string_view kPasteHint =
    "1) In Textfenster klicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.";

std::string withTabsAsBlanks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == '\t')
            result += "   ";
        else
            result += c;
    }
    return result;
}

} // namespace

void mnuEMail_Click(FrmTip& form)
{
    const bool copyFailed = !mnuKopieren_Click(form);

    const ActiveList list = form.activeList();
    std::string subject(kProductName);
    std::optional<std::string> body;
    if (list != ActiveList::None) {
        subject += list == ActiveList::Zeilenliste ? " Nur-Text = " : " RTF-Text = ";
        body = " " + withTabsAsBlanks(form.model().Text1.text());
    } else {
        subject += ' ';
    }
    subject += kPasteHint;

    form.services().shell.openWithDefaultApplication(mailtoAddress(subject, body),
                                                     [&form, copyFailed](LaunchOutcome outcome) {
                                                         if (copyFailed || outcome != LaunchOutcome::Started)
                                                             reportLaunchFailure(form, outcome);
                                                     });
}

} // namespace velunor
