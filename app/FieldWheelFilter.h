#pragma once

#include <QObject>

class QWidget;

// A mouse wheel over a spin box or combo box that the user has not focused
// scrolls what lies around it (the settings page) and leaves the value
// alone; a field takes the wheel once the user clicked or tabbed into it.
// Without it a wheel turned to scroll a long page changes the values it
// passes over, and they count as the user's edits.
class FieldWheelFilter : public QObject
{
    Q_OBJECT

public:
    // Puts every spin box (date and time edits included) and combo box under
    // `root` under one filter, owned by `root`; they no longer take focus by
    // the wheel.
    static void install(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
