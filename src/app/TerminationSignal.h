#pragma once
// Closes the window on SIGTERM or SIGINT, so that a logout or a kill still
// saves what closing the window saves.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace velunor {

class TerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QWidget* window);

private:
    QWidget* window_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velunor
