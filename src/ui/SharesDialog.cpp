#include "ui/SharesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velunor {
namespace {

enum Column { File, Entries, Share };

} // namespace

SharesDialog::SharesDialog(QWidget* parent, const QString& title, std::vector<SourceChoice> files)
    : QDialog(parent), files_(std::move(files))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Ohne Häkchen bleibt eine Datei außen vor. Dateien ohne Anteil "
                                  "teilen sich den Rest nach ihrer Zahl der Einträge."),
                   this));
    table_ = new QTableWidget(static_cast<int>(files_.size()), 3, this);
    table_->setObjectName(QStringLiteral("shares"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Datei"), QStringLiteral("Einträge"), QStringLiteral("Anteil in %")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(File, QHeaderView::Stretch);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const SourceChoice& file = files_[static_cast<std::size_t>(row)];
        auto* name = new QTableWidgetItem(QString::fromStdString(file.name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(file.ticked ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, File, name);
        auto* entries = new QTableWidgetItem(QLocale().toString(static_cast<qulonglong>(file.entries)));
        entries->setFlags(Qt::ItemIsEnabled);
        entries->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, Entries, entries);
        auto* share = new QTableWidgetItem(file.percent ? QLocale().toString(*file.percent) : QString());
        share->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, Share, share);
    }
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 360);
}

std::vector<SourceChoice> SharesDialog::choices() const
{
    std::vector<SourceChoice> result = files_;
    for (int row = 0; row < table_->rowCount(); ++row) {
        SourceChoice& file = result[static_cast<std::size_t>(row)];
        file.ticked = table_->item(row, File)->checkState() == Qt::Checked;
        // German decimals ("12,5") and the C form alike; anything else is no share.
        const QString text = table_->item(row, Share)->text().trimmed();
        bool number = false;
        double percent = QLocale().toDouble(text, &number);
        if (!number)
            percent = text.toDouble(&number);
        file.percent = number && percent >= 0 ? std::optional<double>(percent) : std::nullopt;
    }
    return result;
}

} // namespace velunor
