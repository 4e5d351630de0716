#include "ui/MainWindow.h"

#include "ui/ArrowIcon.h"
#include "ui/ClickableLabel.h"
#include "ui/FindBar.h"
#include "ui/HitMarks.h"
#include "ui/RichTextRenderer.h"
#include "ui/RtfCheckBox.h"
#include "ui/StatusLabel.h"
#include "ui/Twips.h"
#include "window/TipWindow.h"

#include "core/WindowModel.h"
#include "settings/Contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <utility>

namespace velunor {
namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keys that the key-release handler acts on: their menu items show the key
// but do not also act on the press, so that one press runs a command once.
bool actsOnRelease(MenuId id)
{
    using enum MenuId;
    return id == mnuTextkleiner || id == mnuTextgroesser || id == mnuOeffnenNurText ||
        id == mnuOeffnenRTFText;
}

Key keyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_F1:
        return Key::F1;
    case Qt::Key_F2:
        return Key::F2;
    case Qt::Key_F11:
        return Key::F11;
    case Qt::Key_F12:
        return Key::F12;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return Key::Other;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftKey : 0) | (modifiers & Qt::ControlModifier ? CtrlKey : 0) |
        (modifiers & Qt::AltModifier ? AltKey : 0);
}

struct ControlNames {
    ControlId id;
    const char* objectName;
    const char* accessibleName;
};

constexpr ControlNames kControlNames[] = {
    {ControlId::Picture1, "Picture1", "Tipp-Rahmen"},
    {ControlId::Label1, "Label1", nullptr}, // a label's text is its name
    {ControlId::Text1, "Text1", "Tipp des Tages"},
    {ControlId::cmdOK, "cmdOK", "Beenden"},
    {ControlId::cmdNextTip, "cmdNextTip", "Tipp"},
    {ControlId::CommandVor, "CommandVor", "Weiter (nächster Eintrag)"},
    {ControlId::CommandZurueck, "CommandZurueck", "Zurück (vorheriger Eintrag)"},
    {ControlId::LabelBeenden, "LabelBeenden", "Beenden"},
    {ControlId::LabelVers, "LabelVers", "Tipp"},
    {ControlId::Labelvor, "Labelvor", "Weiter (nächster Eintrag)"},
    {ControlId::Labelzurueck, "Labelzurueck", "Zurück (vorheriger Eintrag)"},
    {ControlId::chkLoadTipsAtStartup, "chkLoadTipsAtStartup", "RTF-Fenster"},
};

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Rgb toRgb(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// The frame, its heading and the text view: the same paper in every theme.
QPalette paperPalette(QPalette palette)
{
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, toQColor(kPaper));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, toQColor(kInk));
    return palette;
}

QColor colour(const QWidget& window, const Colour& value)
{
    if (const Rgb* rgb = std::get_if<Rgb>(&value))
        return toQColor(*rgb);
    switch (std::get<SystemColour>(value)) {
    case SystemColour::ButtonFace:
        return window.palette().color(QPalette::Button);
    case SystemColour::WindowDefault:
        return window.palette().color(QPalette::Window);
    case SystemColour::WindowText:
        return window.palette().color(QPalette::WindowText);
    }
    return {};
}

// A palette set anew reaches every child as an event, even when nothing
// changed, and every event renders the window again: set only a new one.
void setChangedPalette(QWidget& widget, const QPalette& palette)
{
    if (palette != widget.palette())
        widget.setPalette(palette);
}

// How long a restored window waits for its frame: a window manager frames a
// new window within a few hundred milliseconds even on a busy machine.
constexpr int kFrameWatchInterval = 25;
constexpr int kFrameWatchChecks = 160;

} // namespace

MainWindow::MainWindow(TipWindow& form)
    : form_(form), actions_(kMenuCount, nullptr), controls_(kControlCount, nullptr)
{
    setObjectName(QStringLiteral("frmTip"));
    buildMenus();
    buildControls();

    panel1_ = new StatusLabel(this);
    panel1_->setObjectName(QStringLiteral("StatusBar1.Panel1"));
    panel1_->setAccessibleDescription(QStringLiteral("Datei und Status"));
    panel1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel2_ = new QLabel(this);
    panel2_->setObjectName(QStringLiteral("StatusBar1.Panel2"));
    panel2_->setAccessibleDescription(QStringLiteral("Position"));
    // Room for a position among thousands of entries; panel 1 keeps the rest for its messages.
    panel2_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000/00000")));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(panel1_, 1);
    statusBar()->addPermanentWidget(panel2_);

    timer_ = new QTimer(this);
    timer_->setInterval(60);
    connect(timer_, &QTimer::timeout, this, &MainWindow::onTick);
    frameWatch_ = new QTimer(this);
    frameWatch_->setInterval(kFrameWatchInterval);
    connect(frameWatch_, &QTimer::timeout, this, [this] {
        followFrame();
        if (wantedOuter_ && ++frameChecks_ >= kFrameWatchChecks)
            settleGeometry(); // nothing frames the window
    });

    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    qApp->installEventFilter(this);
    const Twips twips(logicalDpiX());
    resize(twips.toPixels(form_.model().geometry.width), twips.toPixels(form_.model().geometry.height));
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenus()
{
    std::map<MenuId, QMenu*> menus;
    for (const MenuEntry& entry : menuTable()) {
        QMenu* parent = entry.parent ? menus[*entry.parent] : nullptr;
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuKind::TopLevel:
            menus[entry.id] = menuBar()->addMenu(qs(entry.caption));
            // Only items given a tip show one: the full path of a shortened caption.
            menus[entry.id]->setToolTipsVisible(true);
            action = menus[entry.id]->menuAction();
            break;
        case MenuKind::Submenu:
            menus[entry.id] = parent->addMenu(qs(entry.caption));
            menus[entry.id]->setToolTipsVisible(true);
            action = menus[entry.id]->menuAction();
            break;
        case MenuKind::Separator:
            action = parent->addSeparator();
            break;
        case MenuKind::Item: {
            action = parent->addAction(qs(entry.caption));
            // A screen reader then tells an unticked option as one too.
            action->setCheckable(entry.checkItem);
            if (!entry.shortcut.empty())
                action->setShortcut(QKeySequence(qs(entry.shortcut), QKeySequence::PortableText));
            // The menu shows the key, but only the key-release handler acts on it
            // (the menu itself is never the focus widget).
            if (actsOnRelease(entry.id))
                action->setShortcutContext(Qt::WidgetShortcut);
            const MenuId id = entry.id;
            connect(action, &QAction::triggered, this,
                    [this, id] { forward([this, id] { form_.menuClicked(id); }); });
            break;
        }
        }
        action->setObjectName(qs(entry.name));
        actions_[static_cast<std::size_t>(entry.id)] = action;
    }
}

void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmTipClient"));
    central->setAutoFillBackground(true);
    setCentralWidget(central);
    central->setMouseTracking(true); // the free area resets the flat labels

    auto* picture = new QFrame(central);
    picture->setAutoFillBackground(true);
    picture->setPalette(paperPalette(picture->palette()));

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(9.75);
    QFont arrowFont(QStringLiteral("MS Sans Serif"));
    arrowFont.setPointSizeF(13.5);

    // The heading reads as one: bold and larger than any desktop text above
    // the entry (the menu bar), whatever font size the desktop uses.
    auto* heading = new QLabel(picture);
    QFont headingFont = QApplication::font();
    headingFont.setBold(true);
    if (const QFont menuFont = QApplication::font(menuBar()); headingFont.pointSizeF() > 0) {
        const double desktop = std::max(headingFont.pointSizeF(), menuFont.pointSizeF());
        headingFont.setPointSizeF(std::max(arrowFont.pointSizeF(), 1.25 * desktop));
    } else {
        headingFont.setPixelSize(std::max(headingFont.pixelSize(), menuFont.pixelSize()) * 5 / 4 + 1);
    }
    heading->setFont(headingFont);

    text1_ = new QTextEdit(picture);
    text1_->setReadOnly(true);
    text1_->setFrameShape(QFrame::NoFrame);
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1_->setCursorWidth(0); // read-only: no blinking caret, the keyboard still selects for copying

    auto button = [&](ControlId id) {
        auto* b = new QPushButton(central);
        b->setFont(buttonFont);
        connect(b, &QPushButton::clicked, this,
                [this, id] { forward([this, id] { form_.controlClicked(id); }); });
        return b;
    };
    auto* forwardButton = button(ControlId::CommandVor);
    forwardButton->setIcon(arrowIcon(ArrowDirection::Forward));
    forwardButton->setMouseTracking(true); // its tool tip follows the quick start
    auto* backButton = button(ControlId::CommandZurueck);
    backButton->setIcon(arrowIcon(ArrowDirection::Back));

    auto flatLabel = [&](ControlId id, const QFont& font) {
        auto* label = new ClickableLabel(central);
        label->setFont(font);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        connect(label, &ClickableLabel::clicked, this,
                [this, id] { forward([this, id] { form_.controlClicked(id); }); });
        connect(label, &ClickableLabel::mouseMoved, this,
                [this, id] { forward([this, id] { form_.mouseMoved(id); }); });
        return label;
    };

    checkBox_ = new RtfCheckBox(central);
    connect(static_cast<RtfCheckBox*>(checkBox_), &RtfCheckBox::userToggled, this,
            [this](bool ticked) { forward([this, ticked] { form_.checkBoxClicked(ticked); }); });
    checkBox_->setAutoFillBackground(true);

    using enum ControlId;
    controls_[size_t(Picture1)] = picture;
    controls_[size_t(Label1)] = heading;
    controls_[size_t(Text1)] = text1_;
    controls_[size_t(cmdOK)] = button(cmdOK);
    controls_[size_t(cmdNextTip)] = button(cmdNextTip);
    controls_[size_t(CommandVor)] = forwardButton;
    controls_[size_t(CommandZurueck)] = backButton;
    controls_[size_t(LabelBeenden)] = flatLabel(LabelBeenden, buttonFont);
    controls_[size_t(LabelVers)] = flatLabel(LabelVers, buttonFont);
    controls_[size_t(Labelvor)] = flatLabel(Labelvor, arrowFont);
    controls_[size_t(Labelzurueck)] = flatLabel(Labelzurueck, arrowFont);
    controls_[size_t(chkLoadTipsAtStartup)] = checkBox_;

    for (const ControlNames& names : kControlNames) {
        QWidget* widget = controlWidget(names.id);
        widget->setObjectName(QString::fromUtf8(names.objectName));
        if (names.accessibleName)
            widget->setAccessibleName(QString::fromUtf8(names.accessibleName));
    }

    // Tab follows the screen: the view, then the row from the left, each
    // button followed by its flat twin (only one of them is ever shown).
    const ControlId tabOrder[] = {Text1,    chkLoadTipsAtStartup, CommandZurueck, Labelzurueck, CommandVor,
                                  Labelvor, cmdNextTip,           LabelVers,      cmdOK,        LabelBeenden};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(controlWidget(tabOrder[i - 1]), controlWidget(tabOrder[i]));
}

// Under the view, above the status bar; shown only while the user searches.
// Built when first asked for: the first tip needs none of it, and its line
// edit's clear button alone makes Qt search the icon theme's every folder.
void MainWindow::buildFindBar()
{
    if (findBar_)
        return;
    findToolBar_ = new QToolBar(QStringLiteral("Suchen"), this);
    findToolBar_->setObjectName(QStringLiteral("findToolBar"));
    findToolBar_->setMovable(false);
    findToolBar_->setFloatable(false);
    findToolBar_->toggleViewAction()->setVisible(false);
    findBar_ = new FindBar(findToolBar_);
    findToolBar_->addWidget(findBar_);
    addToolBar(Qt::BottomToolBarArea, findToolBar_);
    findToolBar_->hide();
    connect(findBar_, &FindBar::searchRequested, this, [this](const QString& text, bool backward) {
        const std::string query = text.toStdString();
        const SearchDirection direction = backward ? SearchDirection::Backward : SearchDirection::Forward;
        forward([this, &query, direction] { form_.searchEntry(query, direction); });
    });
    connect(findBar_, &FindBar::closeRequested, this, [this] { forward([this] { form_.closeFindBar(); }); });
}

bool MainWindow::inFindBar(const QWidget* widget) const
{
    return widget && findBar_ && (widget == findBar_ || findBar_->isAncestorOf(widget));
}

void MainWindow::renderFindBar()
{
    const FindBarState& bar = form_.model().findBar;
    if (bar.visible != findBarShown_) {
        findBarShown_ = bar.visible;
        buildFindBar();
        if (!findBarShown_ && inFindBar(QApplication::focusWidget()))
            text1_->setFocus(Qt::OtherFocusReason);
        findToolBar_->setVisible(findBarShown_);
        layoutControls(); // the controls make room for the bar, or take it back
    }
    if (bar.focusRevision != findFocusRevision_) {
        findFocusRevision_ = bar.focusRevision;
        if (findBarShown_)
            findBar_->takeFocus();
    }
    const QString marked = findBarShown_ ? qs(bar.marked) : QString();
    const std::uint64_t revision = form_.model().Text1.revision();
    if (marked != markedText_ || revision != markedRevision_) {
        markedText_ = marked;
        markedRevision_ = revision;
        text1_->setExtraSelections(hitMarks(*text1_, marked));
    }
}

void MainWindow::load()
{
    const Twips twips(logicalDpiX());
    const QSize screenSize = screen() ? screen()->geometry().size() : QSize(1024, 768);
    form_.Form_Load(twips.toTwips(screenSize));
    render();
    show();
    if (wantedOuter_) {
        followFrame();
        frameChecks_ = 0;
        frameWatch_->start();
    }
    layoutControls();
    // A larger font must not push the row past the edge of a new window.
    const int missing = rowFitWidth() - width();
    if (missing > 0) {
        const int room = screen() ? screen()->availableGeometry().width() - frameGeometry().width() : missing;
        resize(width() + std::min(missing, std::max(room, 0)), height());
    }
    QTimer::singleShot(0, this, &MainWindow::startUp);
}

// The timer runs from the window's creation, so its first tick is due at once.
// It comes while the window is being shown, before its first paint: the start
// tip is then in the first picture the user sees, and no second frame has to
// wait for the display server to take the first. A long load still lets the
// window paint, as every load does while it reads.
void MainWindow::startUp()
{
    started_ = true;
    if (form_.model().timerRunning)
        onTick(); // its render starts the timer
    else
        render();
}

void MainWindow::forward(const std::function<void()>& handler)
{
    handler();
    render();
    if (form_.model().closeRequested && !closing_)
        close();
}

void MainWindow::onTick()
{
    forward([this] { form_.Timer1_Timer(); });
}

// The built-in sizes are the least; a larger font or a longer caption makes a
// control as large as its text needs. The row keeps one height, and each flat
// label (four fifths of its twin's height) fits its caption too.
void MainWindow::fitControlsToText()
{
    static const WindowModel builtIn;
    const Twips twips(logicalDpiX());
    using enum ControlId;
    auto hint = [this](ControlId id) { return controlWidget(id)->sizeHint(); };
    auto fit = [&](ControlId id, std::initializer_list<ControlId> shownBy, double rowHeight) {
        TwipsRect& place = form_.model().control(id).place;
        place.width = builtIn.control(id).place.width;
        place.height = rowHeight > 0 ? rowHeight : builtIn.control(id).place.height;
        for (ControlId shown : shownBy) {
            place.width = std::max(place.width, twips.toTwips(hint(shown).width()));
            if (rowHeight <= 0)
                place.height = std::max(place.height, twips.toTwips(hint(shown).height()));
        }
    };
    double rowHeight = builtIn.control(cmdOK).place.height;
    for (ControlId id : {cmdOK, cmdNextTip})
        rowHeight = std::max(rowHeight, twips.toTwips(hint(id).height()));
    for (ControlId id : {LabelBeenden, LabelVers, Labelvor, Labelzurueck})
        rowHeight = std::max(rowHeight, twips.toTwips(hint(id).height()) / 0.8);
    fit(cmdOK, {cmdOK, LabelBeenden}, rowHeight);
    fit(cmdNextTip, {cmdNextTip, LabelVers}, rowHeight);
    fit(CommandVor, {Labelvor}, rowHeight);
    fit(CommandZurueck, {Labelzurueck}, rowHeight);
    fit(chkLoadTipsAtStartup, {chkLoadTipsAtStartup}, 0);
    fit(Label1, {Label1}, 0);
}

// The inner width from which the row of controls fits beside each other.
int MainWindow::rowFitWidth() const
{
    using enum ControlId;
    double row = 200; // the frame's margins
    for (ControlId id : {cmdOK, cmdNextTip, CommandVor, CommandZurueck, chkLoadTipsAtStartup})
        row += form_.model().control(id).place.width;
    return Twips(logicalDpiX()).toPixels(row);
}

void MainWindow::layoutControls()
{
    fitControlsToText();
    const Twips twips(logicalDpiX());
    const QSize inner(width(), height() - (menuBar()->isVisible() ? menuBar()->height() : 0));
    const int below = statusBar()->height() + (findBarShown_ ? findToolBar_->sizeHint().height() : 0);
    form_.Form_Resize(twips.toTwips(inner), twips.toTwips(below));
    render();
}

void MainWindow::rememberGeometry()
{
    const Twips twips(logicalDpiX());
    form_.model().geometry = twips.toTwips(wantedOuter_ ? *wantedOuter_ : frameGeometry());
}

QSize MainWindow::frameSize() const
{
    return isVisible() ? frameGeometry().size() - size() : QSize();
}

// The stored place and size are the outer ones, frame included. A window
// placed before it exists is placed by its frame's corner, so the place
// needs no frame; a size is always the inside. The frame is known only once
// the window is shown, on X11 only once the window manager has framed it,
// and that comes without an event of its own when the window keeps its
// place. So the frame is looked at on every move, resize and paint and a
// few times a second, until the window stands at the wanted rectangle with
// its frame known, or for a few seconds where nothing frames it.
void MainWindow::applyWantedGeometry()
{
    const QRect outer = *wantedOuter_;
    frameApplied_ = frameSize();
    // Wayland lets no program place its windows; the size still applies.
    const bool placed = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (frameApplied_.isValid()) {
        const QPoint inset = geometry().topLeft() - frameGeometry().topLeft();
        if (placed)
            setGeometry(QRect(outer.topLeft() + inset, outer.size() - frameApplied_));
        else
            resize(outer.size() - frameApplied_);
    } else {
        if (placed)
            move(outer.topLeft());
        resize(outer.size());
    }
}

void MainWindow::followFrame()
{
    if (!wantedOuter_ || !isVisible())
        return;
    const QSize frame = frameSize();
    if (frame.isNull()) // not framed (yet): the first placement stands
        return;
    if (frame != frameApplied_)
        applyWantedGeometry();
    else if (frameGeometry() == *wantedOuter_)
        settleGeometry();
}

void MainWindow::settleGeometry()
{
    frameWatch_->stop();
    wantedOuter_.reset();
    rememberGeometry();
}

void MainWindow::render()
{
    const WindowModel& model = form_.model();
    const Twips twips(logicalDpiX());

    setWindowTitle(qs(model.caption));

    for (const MenuEntry& entry : menuTable()) {
        QAction* action = menuAction(entry.id);
        const MenuItemState& state = model.menu(entry.id);
        if (entry.kind == MenuKind::Separator)
            continue;
        QString text = qs(state.caption);
        if (state.literalCaption)
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (action->text() != text)
            action->setText(text);
        // An action without a tip of its own reports its text as one.
        if (const QString tip = qs(state.toolTip); action->property("shownTip").toString() != tip) {
            action->setToolTip(tip);
            action->setProperty("shownTip", tip);
        }
        action->setCheckable(entry.checkItem || state.checked || action->isChecked());
        action->setChecked(state.checked);
        action->setEnabled(state.enabled);
        action->setVisible(state.visible);
    }

    QWidget* client = centralWidget();
    QPalette clientPalette = client->palette();
    clientPalette.setColor(QPalette::Window, colour(*this, model.backColour));
    setChangedPalette(*client, clientPalette);

    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const ControlState& state = model.controls[i];
        QWidget* widget = controls_[i];
        widget->setGeometry(twips.toPixels(state.place));
        if (const QString tip = qs(state.toolTip); widget->toolTip() != tip)
            widget->setToolTip(tip);
        if (id == ControlId::Picture1 || id == ControlId::Text1)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->icon().isNull())
                button->setText(qs(state.caption));
            else
                button->setIconSize(QSize(1, 1) * (std::min(widget->width(), widget->height()) * 2 / 3));
        } else if (auto* flat = qobject_cast<ClickableLabel*>(widget)) {
            flat->setCaption(qs(state.caption));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(qs(state.caption));
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setText(qs(state.caption));
        }
        if (id != ControlId::Label1 && id != ControlId::cmdOK && id != ControlId::cmdNextTip &&
            id != ControlId::CommandVor && id != ControlId::CommandZurueck) {
            QPalette p = widget->palette();
            // The check box fills with the button role, the labels with the window role.
            const QColor back = colour(*this, state.backColour);
            p.setColor(widget->backgroundRole(), back);
            // Black or white, whichever reads on this scheme in this desktop theme;
            // the check box draws its caption in the window-text role.
            const QColor ink = toQColor(textColourOn(toRgb(back)));
            p.setColor(widget->foregroundRole(), ink);
            p.setColor(QPalette::WindowText, ink);
            setChangedPalette(*widget, p);
        }
        widget->setVisible(state.visible);
    }

    checkBox_->setCheckState(model.checkBoxValue == CheckState::Unchecked     ? Qt::Unchecked
                                 : model.checkBoxValue == CheckState::Checked ? Qt::Checked
                                                                              : Qt::PartiallyChecked);

    // The panel may show a path shortened in the middle; the tool tip has it whole.
    const QString panelText = qs(model.panel1.text);
    panel1_->setText(panelText);
    panel1_->setToolTip(model.panel1.toolTip.empty() ? panelText : qs(model.panel1.toolTip));
    panel2_->setText(qs(model.panel2.text));
    panel2_->setToolTip(qs(model.panel2.toolTip));

    renderText();
    renderFindBar();

    if (model.busy != busyCursor_) {
        busyCursor_ = model.busy;
        if (busyCursor_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

    if (started_ && model.timerRunning != timer_->isActive()) {
        if (model.timerRunning)
            timer_->start();
        else
            timer_->stop();
    }

    if (model.geometryRevision != appliedGeometryRevision_) {
        // Only a restored size must come back to the pixel; the built-in one
        // is applied without asking the window system for its frame, which
        // would cost the start a round trip at every early move and resize.
        const bool restored = appliedGeometryRevision_ != 0 || model.geometryRevision > 1;
        appliedGeometryRevision_ = model.geometryRevision;
        const QRect outer = twips.toPixels(model.geometry);
        if (restored) {
            wantedOuter_ = outer;
            applyWantedGeometry();
        } else {
            move(outer.topLeft());
            resize(outer.size());
        }
    }
}

void MainWindow::renderText()
{
    const RichTextView& view = form_.model().Text1;
    // A drawing or a table steps its font down to the view's width, and up
    // again as the view widens. The room of the vertical scroll bar is kept
    // free, so that the bar coming or going does not change the size again.
    const int width = text1_->contentsRect().width() - text1_->verticalScrollBar()->sizeHint().width() -
        2 * static_cast<int>(std::ceil(text1_->document()->documentMargin()));
    if (view.revision() == shownTextRevision_ && width == drawingWidth_)
        return;
    drawingWidth_ = width;
    const double points = drawingPointSize(view, width);
    if (view.revision() == shownTextRevision_ && points == drawingPoints_)
        return;
    shownTextRevision_ = view.revision();
    drawingPoints_ = points;
    text1_->setUpdatesEnabled(false);
    renderRichText(view, *text1_->document(), drawingPoints_);
    if (view.wholeContentSelected())
        text1_->selectAll();
    text1_->setUpdatesEnabled(true);
    text1_->setVisible(view.visible());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(text1_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Each key event reaches the filter once for every widget it propagates to;
// the window reacts only when it reaches the one that got it first.
QWidget* MainWindow::keyReceiver() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return isActiveWindow() ? const_cast<MainWindow*>(this) : nullptr;
    return focus->window() == this ? focus : nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // A message on more lines makes the status bar higher: the controls make room.
        if (watched == statusBar() && isVisible())
            layoutControls();
        break;
    case QEvent::Paint:
        if (watched != centralWidget())
            break;
        followFrame(); // the first picture comes once the window is framed
        // The window manager takes the icon as pictures in four sizes, drawn
        // from SVG by a plug-in loaded for it: milliseconds the first picture
        // of the window need not wait for. The icon follows right after it.
        if (!iconSet_) {
            iconSet_ = true;
            QMetaObject::invokeMethod(
                this, [this] { setWindowIcon(QIcon(QStringLiteral(":/pictures/velunor_le.svg"))); },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::MouseMove:
        // A move over a child arrives here too when the child does not track the mouse.
        if (watched == centralWidget()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!centralWidget()->childAt(mouse->position().toPoint()))
                forward([this] { form_.formMouseMoved(); });
        } else if (watched == controlWidget(ControlId::CommandVor)) {
            forward([this] { form_.mouseMoved(ControlId::CommandVor); });
        }
        break;
    case QEvent::ShortcutOverride:
        // The text view would keep Ctrl+C and Ctrl+A for itself; they are the window's commands.
        if (watched == text1_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            for (QAction* action : std::as_const(actions_))
                if (action && action->shortcut() == pressed)
                    return true;
        }
        break;
    case QEvent::KeyRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && std::exchange(escapeClosedFindBar_, false))
            break;
        // Keys typed into the find bar are text, not the window's commands.
        if (widget && widget == keyReceiver() && !key->isAutoRepeat() && !inFindBar(widget)) {
            const Key k = keyOf(key->key());
            const int shift = shiftState(key->modifiers());
            forward([this, k, shift] { form_.Form_KeyUp(k, shift); });
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The find bar has its own Enter and Esc.
        if (inFindBar(widget)) {
            if (widget == keyReceiver() && key->key() == Qt::Key_Escape)
                escapeClosedFindBar_ = true;
            break;
        }
        // Enter presses the focused button or flat label; elsewhere the window's
        // default button "Be&enden". The read-only view is where focus starts:
        // a multi-line view keeps Enter for itself, and it does nothing there.
        if (widget && widget == keyReceiver() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (auto* button = qobject_cast<QPushButton*>(widget))
                button->click();
            else if (auto* flat = qobject_cast<ClickableLabel*>(widget))
                flat->click();
            else if (widget != text1_)
                forward([this] { form_.controlClicked(ControlId::cmdOK); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    form_.Form_Unload();
    timer_->stop();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    followFrame();
    rememberGeometry();
    layoutControls();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    followFrame();
    rememberGeometry();
}

} // namespace velunor
