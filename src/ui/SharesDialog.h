#pragma once
// "Quellen": the files of a folder source, each with a tick (leave it out)
// and an optional share in percent; an empty share takes a part of the rest.

#include "services/Services.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace velunor {

class SharesDialog : public QDialog {
    Q_OBJECT

public:
    SharesDialog(QWidget* parent, const QString& title, std::vector<SourceChoice> files);

    // The rows as the user left them.
    std::vector<SourceChoice> choices() const;

private:
    std::vector<SourceChoice> files_;
    QTableWidget* table_ = nullptr;
};

} // namespace velunor
