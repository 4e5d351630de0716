#include "ui/QtServices.h"

#include "ui/PatternFileDialog.h"
#include "ui/SharesDialog.h"

#include "core/CodePoints.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>

namespace velunor {
namespace {

Q_LOGGING_CATEGORY(failures, "velunor")

// A few screens of text; Qt lays out that much in well under a tenth of a second.
constexpr std::size_t kMaximumMessageCharacters = 20'000;

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLocale systemOrGerman()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : system;
}

// A dialog opens where the user last chose, else where the caller suggests.
void startIn(QFileDialog& dialog, const QString& remembered, std::string_view suggested)
{
    if (!remembered.isEmpty())
        dialog.setDirectory(remembered);
    else if (!suggested.empty())
        dialog.setDirectory(qs(suggested));
}

} // namespace

QtLocale::QtLocale() : locale_(systemOrGerman()) {}

void QtLog::failure(std::string_view message)
{
    qCWarning(failures).noquote() << QString::fromUtf8(message.data(),
                                                       static_cast<qsizetype>(message.size()));
}

std::string QtLocale::shortDayName(int dayOfWeek) const
{
    // The stand-alone form has no abbreviation point in German: "Mo", not "Mo.".
    QString name = locale_.standaloneDayName(dayOfWeek, QLocale::ShortFormat);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.toStdString();
}

std::string QtLocale::groupedNumber(std::int64_t value) const
{
    return locale_.toString(static_cast<qlonglong>(value)).toStdString();
}

ThrottledEventLoop::ThrottledEventLoop(std::function<void()> beforeEvents, int intervalMs)
    : beforeEvents_(std::move(beforeEvents)), intervalMs_(intervalMs)
{
    sinceLast_.start();
}

void ThrottledEventLoop::yield()
{
    if (sinceLast_.elapsed() < intervalMs_)
        return;
    if (beforeEvents_)
        beforeEvents_();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceLast_.restart();
}

MessageAnswer QtDialogs::message(std::string_view text, std::string_view title, MessageButtons buttons,
                                 MessageIcon icon)
{
    QMessageBox box(parent_);
    // Shown as written, never as markup: the texts hold paths and stored values.
    box.setTextFormat(Qt::PlainText);
    // The commands list what they show in bounds; this bound holds for any
    // other text, so that no box lays out megabytes before it can show.
    const CodePointPrefix shown = codePointPrefix(text, kMaximumMessageCharacters);
    box.setText(shown.bytes == text.size() ? qs(text)
                                           : qs(text.substr(0, shown.bytes)) + QStringLiteral("…"));
    box.setWindowTitle(qs(title));
    box.setIcon(icon == MessageIcon::Question          ? QMessageBox::Question
                    : icon == MessageIcon::Information ? QMessageBox::Information
                    : icon == MessageIcon::Warning     ? QMessageBox::Warning
                                                       : QMessageBox::NoIcon);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
    }
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::optional<std::string> QtDialogs::openFile(std::string_view title, const std::vector<FileFilter>& filters,
                                               int filterIndex, std::string_view startFolder)
{
    PatternFileDialog dialog(parent_, files_, qs(title), filters, filterIndex);
    startIn(dialog, rememberedFolder_, startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    rememberedFolder_ = dialog.directory().absolutePath();
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::vector<SourceChoice>> QtDialogs::chooseShares(std::string_view title,
                                                                 std::vector<SourceChoice> files)
{
    SharesDialog dialog(parent_, qs(title), files);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choices();
}

std::optional<std::string> QtDialogs::chooseFolder(std::string_view title, std::string_view startFolder)
{
    // Qt's own dialog, so that its buttons speak German through the loaded translation.
    QFileDialog dialog(parent_, qs(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Ordner:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Art:"));
    startIn(dialog, rememberedFolder_, startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString folder = dialog.selectedFiles().first();
    rememberedFolder_ = folder;
    return folder.toStdString();
}

} // namespace velunor
