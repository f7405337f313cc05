#pragma once

#include "EditedFields.h"
#include "SettingsRecords.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>

#include <functional>
#include <initializer_list>
#include <vector>

// One row of a settings page's field table: a widget and the conversion of
// the record's field it shows. What the widget holds follows from its kind:
// a line edit's text, a spin box's value, a combo box's item index, a check
// box's tick, a time edit's seconds after midnight.
template <typename Record>
struct FieldBinding {
    template <typename T>
    using Conversion = SettingsRecords::Conversion<Record, T>;

    FieldBinding(QLineEdit *edit, Conversion<QString> conversion)
        : FieldBinding(edit, std::move(conversion), &QLineEdit::setText, &QLineEdit::text)
    {
    }
    FieldBinding(QSpinBox *box, Conversion<int> conversion)
        : FieldBinding(box, std::move(conversion), &QSpinBox::setValue, &QSpinBox::value)
    {
    }
    FieldBinding(QDoubleSpinBox *box, Conversion<double> conversion)
        : FieldBinding(box, std::move(conversion), &QDoubleSpinBox::setValue, &QDoubleSpinBox::value)
    {
    }
    FieldBinding(QComboBox *box, Conversion<int> conversion)
        : FieldBinding(box, std::move(conversion), &QComboBox::setCurrentIndex, &QComboBox::currentIndex)
    {
    }
    FieldBinding(QAbstractButton *button, Conversion<bool> conversion)
        : FieldBinding(button, std::move(conversion), &QAbstractButton::setChecked, &QAbstractButton::isChecked)
    {
    }
    FieldBinding(QTimeEdit *edit, Conversion<int> conversion)
        : widget(edit)
        , fill([edit, show = conversion.show](const Record &record) {
            edit->setTime(QTime(0, 0).addSecs(show(record)));
        })
        , take([edit, take = conversion.take](Record &record) { take(record, QTime(0, 0).secsTo(edit->time())); })
        , copy(std::move(conversion.copy))
    {
    }

    // A combo box whose items are numbers: shows the item whose text is the
    // field's number (the first item when none is), gives the current
    // item's number.
    static FieldBinding itemNumber(QComboBox *box, Conversion<int> conversion)
    {
        FieldBinding binding(box, conversion);
        binding.fill = [box, show = conversion.show](const Record &record) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items.append(box->itemText(i));
            box->setCurrentIndex(SettingsRecords::frequencyItem(items, show(record)));
        };
        binding.take = [box, take = conversion.take](Record &record) { take(record, box->currentText().toInt()); };
        return binding;
    }

    QWidget *widget;
    std::function<void(const Record &)> fill;                   // sets the widget from a record
    std::function<void(Record &)> take;                         // writes what the widget shows into a record
    std::function<void(const Record &from, Record &into)> copy; // the field as it is

private:
    template <typename W, typename T, typename Set, typename Get>
    FieldBinding(W *w, Conversion<T> conversion, Set set, Get get)
        : widget(w)
        , fill([w, set, show = std::move(conversion.show)](const Record &record) { (w->*set)(show(record)); })
        , take([w, get, take = std::move(conversion.take)](Record &record) { take(record, (w->*get)()); })
        , copy(std::move(conversion.copy))
    {
    }
};

// The field table of a settings page: every field the page edits, once, with
// its widget and conversion. It fills the widgets from a record, follows which
// of them the user edited since (EditedFields) and builds the record to write:
// the kept record with the edited fields as shown.
template <typename Record>
class SettingsFields
{
public:
    // Called once the widgets exist; follows the user's edits of each.
    void bind(std::initializer_list<FieldBinding<Record>> table)
    {
        m_table.assign(table);
        for (const FieldBinding<Record> &field : m_table)
            m_edits.watch({field.widget});
    }

    // Sets every widget from record, then runs alsoShown (what the page
    // shows beside the fields); afterwards no widget counts as edited.
    void fill(const Record &record, const std::function<void()> &alsoShown = {})
    {
        m_edits.fill([&] {
            for (const FieldBinding<Record> &field : m_table)
                field.fill(record);
            if (alsoShown)
                alsoShown();
        });
    }

    // kept with the fields the user edited since the last fill written in as
    // their widgets show them (every field before the first fill).
    Record read(Record kept) const
    {
        for (const FieldBinding<Record> &field : m_table) {
            if (m_edits.isEdited(field.widget))
                field.take(kept);
        }
        return kept;
    }

    // Copies the table's fields from one record into another as they are.
    void copy(const Record &from, Record &into) const
    {
        for (const FieldBinding<Record> &field : m_table)
            field.copy(from, into);
    }

private:
    std::vector<FieldBinding<Record>> m_table;
    EditedFields m_edits;
};
