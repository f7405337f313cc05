#include "FieldWheelFilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

void FieldWheelFilter::install(QWidget *root)
{
    auto *filter = new FieldWheelFilter(root);
    for (QWidget *field : root->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(field) && !qobject_cast<QComboBox *>(field))
            continue;
        field->setFocusPolicy(Qt::StrongFocus);
        field->installEventFilter(filter);
    }
}

bool FieldWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto *field = qobject_cast<QWidget *>(watched);
    if (!field || field->hasFocus())
        return false;
    // Left to the widgets around the field: the one that scrolls takes it.
    event->ignore();
    return true;
}
