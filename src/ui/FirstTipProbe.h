#pragma once
// Reports the moment the text view first paints with something in it, so that
// a start-up measurement can compare the program with a bare window.

#include <QObject>

class QTextEdit;

namespace velunor {

class FirstTipProbe : public QObject {
    Q_OBJECT

public:
    // The environment variable that asks a program for the report.
    static constexpr const char* kVariable = "VELUNOR_FIRST_TIP_PROBE";

    // Writes "first-tip <nanoseconds of the monotonic clock>" to standard
    // error once, at the first paint of `view` that shows text.
    void watch(QTextEdit* view);
    // Writes that line now: the greeting reached the user another way.
    static void report();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* view_ = nullptr;
};

} // namespace velunor
