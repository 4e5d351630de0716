#pragma once
// Closes the window on SIGHUP, SIGTERM or SIGINT the way the user would, so
// that the end of a session, a closed terminal or a kill still saves what
// closing the window saves. Open dialogs and menus are closed first, as by
// Cancel, also those that open while the window closes. SIGQUIT keeps its
// default meaning: an immediate end with a core dump, for debugging.

#include <QObject>

class QSocketNotifier;
class QTimer;
class QWidget;

namespace velunor {

class TerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QWidget* window);

private:
    void closeStep();

    QWidget* window_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* retry_ = nullptr;
    bool closing_ = false;
};

} // namespace velunor
