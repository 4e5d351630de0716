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
    // The state the user's click asks for.
    void userToggled(bool ticked);

protected:
    void nextCheckState() override;
};

} // namespace velunor
