#pragma once

#include "DeviceRecords.h"

#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <algorithm>
#include <functional>
#include <iterator>

// The rules by which the settings pages fill their widgets from a record and
// build the record to write back, without any widget.
//
// Each field of a record shows on one widget through a `Conversion`: the
// value the widget shows for a record, and how a shown value goes back into
// the record. Each page binds its widgets to their conversions in one table
// (`SettingsFields`), which fills the widgets, follows the user's edits and
// builds the record to write.
//
// Every page keeps the record it was last filled with. Building the record
// starts from the kept record and writes only the fields the user edited
// since that fill, as the form shows them; a field the user did not touch
// goes back byte for byte as it came, not as a spin box clamped or rounded
// it. Before the first record every field is written from the form.

namespace SettingsRecords {

// How one field of a Record shows as a T (a widget's text, number, item or
// tick) and comes back into the record; `copy` moves the field from one
// record into another byte for byte.
template <typename Record, typename T>
struct Conversion {
    std::function<T(const Record &)> show;
    std::function<void(Record &, const T &)> take;
    std::function<void(const Record &from, Record &into)> copy;
};

// Copies one member of a record into another.
template <typename Record, typename Stored>
std::function<void(const Record &, Record &)> memberCopy(Stored Record::*member)
{
    return [member](const Record &from, Record &into) { into.*member = from.*member; };
}

// The field as it is, converted to the shown type and back (a check box's
// true as 1).
template <typename T, typename Record, typename Stored>
Conversion<Record, T> asIs(Stored Record::*member)
{
    return {[member](const Record &record) { return static_cast<T>(record.*member); },
            [member](Record &record, const T &value) { record.*member = static_cast<Stored>(value); },
            memberCopy(member)};
}

// Writes text into a fixed text field: its UTF-8 bytes, cut after the last
// whole character that fits, the rest zero. A text that fills the field
// exactly keeps no terminating zero.
void setFieldText(char *field, int size, const QString &text);

// A fixed text field as a line edit shows it.
template <typename Record, std::size_t Size>
Conversion<Record, QString> text(char (Record::*member)[Size])
{
    return {[member](const Record &record) { return recordText(record.*member, int(Size)); },
            [member](Record &record, const QString &value) { setFieldText(record.*member, int(Size), value); },
            [member](const Record &from, Record &into) {
                std::copy(std::begin(from.*member), std::end(from.*member), std::begin(into.*member));
            }};
}

// A pole count (2, 4, ... 20) as the index of its item; an odd count as the
// even one below it, fewer than two as no item.
template <typename Record>
Conversion<Record, int> poleItem(quint16 Record::*member)
{
    return {[member](const Record &record) { return int(record.*member / 2) - 1; },
            [member](Record &record, const int &index) { record.*member = quint16(2 * (index + 1)); },
            memberCopy(member)};
}

// A float narrowed to an int in [low, high] without undefined behaviour:
// truncated toward zero, NaN as low.
int truncatedToInt(double value, int low, int high);

// ---- Common settings ----------------------------------------------------

// The DOV logger is told apart from the limiter by its hardware version.
bool isDovLoggerHardware(const QVersionNumber &hardwareVersion);

// The three parts of the control bits: the RPM sensor level, the slowdown
// direction and the servo mode of PPM output 1.
Conversion<s_CommonSettBle, int> rpmSensCompLevel();
Conversion<s_CommonSettBle, int> slowdownDirection();
Conversion<s_CommonSettBle, int> ppmOut1ServoMode();
// The slowdown time in ms (steps of 25 ms).
Conversion<s_CommonSettBle, int> slowdownTimeMs();

// The item of a frequency box whose text is hz in decimal; 0 when none is.
int frequencyItem(const QStringList &items, int hz);

// The maximum logger write time, "hh:mm:ss" after midnight (wrapping at
// 24 hours); "--:--:--" without a frequency.
QString maxLoggerWriteTime(quint16 loggerMemoryBlocks, int frequencyHz);

// What "Save settings" does with the password entries.
enum class PasswordWrite { None, Write, EntriesDiffer };
PasswordWrite passwordWrite(bool groupChecked, const QString &password, const QString &repeat);

// ---- Limit set ----------------------------------------------------------

// The most UTF-8 bytes the name edit of a set takes: one less than the
// field, so a name typed on the page always ends in a zero byte.
constexpr int kMaxSetNameBytes = int(sizeof(s_LimitSettBle::settingsName)) - 1;

// The largest energy limit energyRef can hold, in whole watt-hours.
constexpr double kMaxEnergyWh = 1193046.0;

// The energy limit in Wh; written as shown, to the joule.
Conversion<s_LimitSettBle, double> energyWh();
// The race time as seconds after midnight (whole seconds, wrapping past
// midnight).
Conversion<s_LimitSettBle, int> raceTimeS();

// Bytes 55 to 63 are zero in what the page keeps and writes.
s_LimitSettBle limitSetKept(const s_LimitSettBle &record);
// The page's groups: limiter fields for the user sets, AEC from version 3.0.
bool limitFieldsEditable(int set);
bool aecEditable(const s_DeviceInfoBle &info);

// ---- Motor drive ---------------------------------------------------------

// The maximum RPM as the spin box holds it, 0 to 100000.
Conversion<s_MotorDriveSettBle, int> maxRefRpm();

// ---- Timing table --------------------------------------------------------

// The highest value a cell of the timing table is edited to.
constexpr int kMaxCellValue = 50;

// A header label of the timing table: i x step in its shortest form with at
// most six significant digits.
QString stepLabel(int i, double step);
// The text of a cell loaded from the table (values above 50 as 50).
QString loadedCellText(quint16 value);
// A cell text the user entered, held to 50.
QString cappedCellText(const QString &text);
// A cell text as the table stores it (0 when it is no number).
quint16 cellValue(const QString &text);

} // namespace SettingsRecords
