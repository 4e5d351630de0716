#pragma once

namespace velunor {

// Prints a picture of the window.
class WindowPrinter {
public:
    virtual ~WindowPrinter() = default;
    // Shows the printer dialog; false when the user cancelled it.
    virtual bool choosePrinter() = 0;
    // Prints the window's client area, status bar included, on the chosen printer.
    virtual bool printWindow() = 0;
};

// Prints nothing: for a window that has no desktop.
class NoPrinter final : public WindowPrinter {
public:
    bool choosePrinter() override { return false; }
    bool printWindow() override { return false; }
};

inline WindowPrinter& noPrinter()
{
    static NoPrinter none;
    return none;
}

} // namespace velunor
