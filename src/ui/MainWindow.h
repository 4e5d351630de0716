#pragma once
// The Qt face of the window: builds the widgets from the window model,
// forwards every event to the logic and then draws the model again.

#include "core/MenuTable.h"
#include "core/WindowModel.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QTextEdit;
class QTimer;
class QToolBar;
class QWidget;

namespace velunor {

class FindBar;
class TipWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(TipWindow& form);
    ~MainWindow() override;

    // Runs the load handler with the real screen size.
    void load();
    // Brings every widget in line with the model.
    void render();

    QWidget* controlWidget(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    QAction* menuAction(MenuId id) const { return actions_[static_cast<std::size_t>(id)]; }
    QLabel* statusPanel(int number) const { return number == 1 ? panel1_ : panel2_; }
    QTextEdit* textView() const { return text1_; }
    FindBar* findBar() const { return findBar_; } // none until first shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void buildFindBar();
    void renderFindBar();
    bool inFindBar(const QWidget* widget) const;
    void forward(const std::function<void()>& handler);
    void startUp();
    void onTick();
    void fitControlsToText();
    int rowFitWidth() const;
    void layoutControls();
    void rememberGeometry();
    void applyWantedGeometry();
    void followFrame();
    void settleGeometry();
    QSize frameSize() const;
    void renderText();
    QWidget* keyReceiver() const;

    TipWindow& form_;
    std::vector<QAction*> actions_;
    std::vector<QWidget*> controls_;
    QTextEdit* text1_ = nullptr;
    QCheckBox* checkBox_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QTimer* timer_ = nullptr;
    FindBar* findBar_ = nullptr;
    QToolBar* findToolBar_ = nullptr;
    bool findBarShown_ = false;
    std::uint64_t findFocusRevision_ = 0;
    // The search text marked in the view, and the content it was marked in.
    QString markedText_;
    std::uint64_t markedRevision_ = ~std::uint64_t{0};
    // Esc closed the find bar: its release must not also stop the auto-advance.
    bool escapeClosedFindBar_ = false;
    std::uint64_t shownTextRevision_ = ~std::uint64_t{0};
    // The width fixed-width lines were fitted to, and the size that fits them.
    int drawingWidth_ = -1;
    double drawingPoints_ = 0;
    std::uint64_t appliedGeometryRevision_ = 0;
    // The outer rectangle asked for, kept until the frame around the window
    // is known and the window stands at it (or the user moves on).
    std::optional<QRect> wantedOuter_;
    QSize frameApplied_;
    // Looks for the frame while a restored window waits for it.
    QTimer* frameWatch_ = nullptr;
    int frameChecks_ = 0;
    bool started_ = false;
    bool iconSet_ = false;
    bool busyCursor_ = false;
    bool closing_ = false;
};

} // namespace velunor
