#pragma once
// Qt's own file dialog, listing files by the program's filter patterns taken
// whole: Qt's name filters split a pattern at its blanks, which would turn
// "* AT *.*" into three patterns, one of them "*". The index and alias files
// beside a saying collection are not listed: the collection stands for them.

#include "services/FileReading.h"
#include "services/Services.h"

#include <QFileDialog>
#include <QHash>
#include <QUrl>

#include <vector>

namespace velunor {

class PatternFilterModel;

class PatternFileDialog final : public QFileDialog {
public:
    // `filterIndex` counts from 1; the first filter stands in for one out of
    // range. The files the dialog lists are read through `files`, to tell a
    // collection's companions.
    PatternFileDialog(QWidget* parent, FileReading& files, const QString& title,
                      std::vector<FileFilter> filters, int filterIndex);

    // Shows the filter with this number and lists what it matches.
    void selectFilter(int filterIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Widens the side bar, the columns and the dialog to what they show.
    void fitToNames();
    void usePatternsOf(int position);
    // Shows these places in the side bar by the given names.
    void namePlaces(const QHash<QUrl, QString>& names);
    // The user chose a filter whose files lie in a folder of their own.
    void goToFolderOf(int position);
    int positionOf(const QString& shown) const;

    std::vector<FileFilter> filters_;
    QStringList shownFilters_;
    PatternFilterModel* model_;
};

} // namespace velunor
