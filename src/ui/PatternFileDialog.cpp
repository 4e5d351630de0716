#include "ui/PatternFileDialog.h"

#include "paths/FileNamePatterns.h"
#include "sayings/SayingCollection.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace velunor {

// Lets folders through, and files whose names match the current patterns.
class PatternFilterModel final : public QSortFilterProxyModel {
public:
    PatternFilterModel(FileReading& files, QObject* parent) : QSortFilterProxyModel(parent), files_(files) {}

    void setPatterns(std::string patterns)
    {
        patterns_ = std::move(patterns);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (!files || files->isDir(index))
            return true;
        if (isCollectionCompanion(files_, files->filePath(index).toStdString()))
            return false;
        return matchesFilterPatterns(files->fileName(index).toStdString(), patterns_);
    }

private:
    FileReading& files_;
    std::string patterns_;
};

PatternFileDialog::PatternFileDialog(QWidget* parent, FileReading& files, const QString& title,
                                     std::vector<FileFilter> filters, int filterIndex)
    : QFileDialog(parent, title), filters_(std::move(filters)), model_(new PatternFilterModel(files, this))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setProxyModel(model_);
    // Each filter reaches Qt as "description (*)": Qt's own filtering then lets
    // every file through to ours, and hiding the details shows the description
    // exactly as written.
    setOption(QFileDialog::HideNameFilterDetails);
    for (const FileFilter& filter : filters_)
        shownFilters_ << QString::fromStdString(filter.description + " (*)");
    setNameFilters(shownFilters_);
    // A filter's own folder is a place in the side bar too.
    QList<QUrl> places = sidebarUrls();
    QHash<QUrl, QString> placeNames;
    for (const FileFilter& filter : filters_) {
        if (filter.folder.empty())
            continue;
        const QUrl place = QUrl::fromLocalFile(QString::fromStdString(filter.folder));
        places << place;
        if (!filter.placeName.empty())
            placeNames.insert(place, QString::fromStdString(filter.placeName));
    }
    setSidebarUrls(places);
    namePlaces(placeNames);
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& shown) {
        const int position = positionOf(shown);
        usePatternsOf(position);
        goToFolderOf(position);
    });
    selectFilter(filterIndex);
    // The columns follow what each folder lists.
    if (auto* files = qobject_cast<QFileSystemModel*>(model_->sourceModel()))
        connect(files, &QFileSystemModel::directoryLoaded, this, [this] { fitToNames(); });
}

void PatternFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    fitToNames();
}

// Qt sizes the side bar and the columns for short English texts; the German
// ones ("Sprüche (fortunes-de)", "12,3 KiB", "Einfaches Textdokument") and a
// larger font would be cut. So each is made as wide as what it shows, and the
// dialog as wide as they need, as far as the screen allows.
void PatternFileDialog::fitToNames()
{
    auto* sideBar = findChild<QListView*>(QStringLiteral("sidebar"));
    auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sideBar || !details || !splitter || splitter->count() < 2)
        return;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int sideBarWidth =
        sideBar->sizeHintForColumn(0) + 2 * sideBar->frameWidth() + scrollBar + sideBar->spacing() * 2;
    // Asked of the view as a view: the tree keeps its own answer to itself.
    const auto contentWidth = [view = static_cast<QAbstractItemView*>(details)](int column) {
        return view->sizeHintForColumn(column);
    };
    QHeaderView* header = details->header();
    int columnsWidth = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int wanted = std::max(contentWidth(column), header->sectionSizeHint(column));
        if (column > 0 && details->columnWidth(column) < wanted)
            details->setColumnWidth(column, wanted);
        columnsWidth += column > 0 ? details->columnWidth(column) : wanted;
    }
    const int detailsWidth = columnsWidth + 2 * details->frameWidth() + scrollBar;

    const QList<int> sizes = splitter->sizes();
    const int missing = std::max(0, sideBarWidth - sizes[0]) + std::max(0, detailsWidth - sizes[1]);
    if (missing > 0) {
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
        const int room = screen.isValid() ? std::max(0, screen.width() - frameGeometry().width()) : missing;
        resize(width() + std::min(missing, room), height());
        if (layout())
            layout()->activate(); // the splitter and the list take the new width now
    }
    // The side bar takes what its names need; the list has the rest.
    const int total = splitter->width();
    const int side = std::min(std::max(sideBarWidth, splitter->sizes()[0]), total / 2);
    splitter->setSizes({side, total - side});
    // The name column fills what the other columns leave.
    int others = 0;
    for (int column = 1; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            others += details->columnWidth(column);
    const int nameRoom = details->viewport()->width() - others;
    details->setColumnWidth(0, std::max(nameRoom, std::max(contentWidth(0), header->sectionSizeHint(0))));
}

// The side bar names a place after its folder and does so again whenever the
// folder's entry in the file system model changes, so a name of our own is
// set again after each such change.
void PatternFileDialog::namePlaces(const QHash<QUrl, QString>& names)
{
    auto* sideBar = findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (names.isEmpty() || !sideBar || !sideBar->model())
        return;
    QAbstractItemModel* places = sideBar->model();
    // The role under which Qt's side bar keeps each place's address.
    constexpr int kPlaceUrlRole = Qt::UserRole + 1;
    const auto name = [places, names] {
        for (int row = 0; row < places->rowCount(); ++row) {
            const QModelIndex place = places->index(row, 0);
            const QString wanted = names.value(place.data(kPlaceUrlRole).toUrl());
            if (!wanted.isEmpty() && place.data().toString() != wanted)
                places->setData(place, wanted);
        }
    };
    name();
    connect(places, &QAbstractItemModel::dataChanged, this, name);
}

void PatternFileDialog::goToFolderOf(int position)
{
    if (position >= 0 && static_cast<std::size_t>(position) < filters_.size() &&
        !filters_[static_cast<std::size_t>(position)].folder.empty())
        setDirectory(QString::fromStdString(filters_[static_cast<std::size_t>(position)].folder));
}

void PatternFileDialog::selectFilter(int filterIndex)
{
    const int position = filterIndex >= 1 && filterIndex <= shownFilters_.size() ? filterIndex - 1 : 0;
    if (position < shownFilters_.size())
        selectNameFilter(shownFilters_[position]);
    usePatternsOf(position);
}

// Qt names the picked filter without its details once they are hidden, so
// the description alone is looked for as well.
int PatternFileDialog::positionOf(const QString& shown) const
{
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        if (shown == shownFilters_[static_cast<int>(i)] ||
            shown == QString::fromStdString(filters_[i].description))
            return static_cast<int>(i);
    }
    return -1;
}

void PatternFileDialog::usePatternsOf(int position)
{
    const bool known = position >= 0 && static_cast<std::size_t>(position) < filters_.size();
    model_->setPatterns(known ? filters_[static_cast<std::size_t>(position)].pattern : "*");
}

} // namespace velunor
