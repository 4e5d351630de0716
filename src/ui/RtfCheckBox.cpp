#include "ui/RtfCheckBox.h"

namespace velunor {

RtfCheckBox::RtfCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(true);
}

void RtfCheckBox::nextCheckState()
{
    // The window's model decides the shown state; the click only reports the wish.
    emit userToggled(checkState() == Qt::Unchecked);
}

} // namespace velunor
