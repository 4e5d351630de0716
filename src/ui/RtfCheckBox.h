#pragma once
// The "RTF-Fenster" box: three states for the program (the greyed one marks an
// RTF file), two for the user, whose click toggles between clear and ticked.

#include <QCheckBox>

namespace velunor {

class RtfCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit RtfCheckBox(QWidget* parent = nullptr);

signals:
    // The state the user's click asks for: 0 clear, 1 ticked.
    void userToggled(int value);

protected:
    void nextCheckState() override;
};

} // namespace velunor
