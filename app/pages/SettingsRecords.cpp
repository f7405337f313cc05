#include "SettingsRecords.h"

#include <QTime>

#include <cmath>
#include <cstring>

namespace SettingsRecords {

void setFieldText(char *field, int size, const QString &text)
{
    std::memset(field, 0, std::size_t(size));
    const QByteArray utf8 = text.toUtf8();
    int length = int(qMin<qsizetype>(utf8.size(), size));
    // Step back over continuation bytes to the start of a character that
    // does not fit whole.
    if (length < utf8.size()) {
        while (length > 0 && (quint8(utf8.at(length)) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, utf8.constData(), std::size_t(length));
}

int truncatedToInt(double value, int low, int high)
{
    if (std::isnan(value) || value <= low)
        return low;
    if (value >= high)
        return high;
    return int(value);
}

bool isDovLoggerHardware(const QVersionNumber &hardwareVersion)
{
    return hardwareVersion == QVersionNumber(17, 0, 0) || hardwareVersion == QVersionNumber(18, 0, 0);
}

// ---- Common settings ----------------------------------------------------

namespace {
constexpr quint8 kCompLevelShift = 5;
constexpr quint8 kCompLevelMask = 0xE0;
constexpr quint8 kDirectionShift = 4;
constexpr quint8 kDirectionMask = 0x10;
constexpr quint8 kServoModeMask = 0x0F;
constexpr int kSlowdownStepMs = 25;
} // namespace

namespace {

// Bits of the control byte, as a number from 0.
Conversion<s_CommonSettBle, int> controlBits(quint8 mask, quint8 shift)
{
    return {[=](const s_CommonSettBle &record) { return (record.controlBits & mask) >> shift; },
            [=](s_CommonSettBle &record, const int &value) {
                record.controlBits = quint8((record.controlBits & ~mask) | ((value << shift) & mask));
            },
            [=](const s_CommonSettBle &from, s_CommonSettBle &into) {
                into.controlBits = quint8((into.controlBits & ~mask) | (from.controlBits & mask));
            }};
}

} // namespace

Conversion<s_CommonSettBle, int> rpmSensCompLevel()
{
    return controlBits(kCompLevelMask, kCompLevelShift);
}

Conversion<s_CommonSettBle, int> slowdownDirection()
{
    return controlBits(kDirectionMask, kDirectionShift);
}

Conversion<s_CommonSettBle, int> ppmOut1ServoMode()
{
    return controlBits(kServoModeMask, 0);
}

Conversion<s_CommonSettBle, int> slowdownTimeMs()
{
    return {[](const s_CommonSettBle &record) { return record.slowdownTime * kSlowdownStepMs; },
            [](s_CommonSettBle &record, const int &ms) { record.slowdownTime = quint8(ms / kSlowdownStepMs); },
            memberCopy(&s_CommonSettBle::slowdownTime)};
}

int frequencyItem(const QStringList &items, int hz)
{
    const int index = int(items.indexOf(QString::number(hz)));
    return index < 0 ? 0 : index;
}

QString maxLoggerWriteTime(quint16 loggerMemoryBlocks, int frequencyHz)
{
    if (frequencyHz <= 0)
        return QStringLiteral("--:--:--");
    const float seconds = float(loggerMemoryBlocks) * 4096.0f * 0.03125f / float(frequencyHz);
    return QTime(0, 0).addSecs(qint64(seconds)).toString(QStringLiteral("hh:mm:ss"));
}

PasswordWrite passwordWrite(bool groupChecked, const QString &password, const QString &repeat)
{
    if (!groupChecked)
        return PasswordWrite::None;
    return password == repeat ? PasswordWrite::Write : PasswordWrite::EntriesDiffer;
}

// ---- Limit set ----------------------------------------------------------

namespace {
constexpr int kSecondsPerDay = 86400;
constexpr std::size_t kLimitZeroedFrom = 55;
constexpr std::size_t kLimitZeroedTo = 64; // exclusive
} // namespace

Conversion<s_LimitSettBle, double> energyWh()
{
    return {[](const s_LimitSettBle &record) { return double(float(record.energyRef) / 3600.0f); },
            [](s_LimitSettBle &record, const double &shown) {
                // As the form shows it, to the joule.
                const double wh = qBound(0.0, shown, kMaxEnergyWh);
                record.energyRef = quint32(std::llround(wh * 3600.0));
            },
            memberCopy(&s_LimitSettBle::energyRef)};
}

Conversion<s_LimitSettBle, int> raceTimeS()
{
    return {[](const s_LimitSettBle &record) {
                // A time of a day: whole seconds, wrapping past midnight.
                const double seconds = std::isfinite(record.raceTime)
                    ? std::fmod(std::trunc(double(record.raceTime)), kSecondsPerDay)
                    : 0;
                return seconds < 0 ? int(seconds) + kSecondsPerDay : int(seconds);
            },
            [](s_LimitSettBle &record, const int &seconds) { record.raceTime = float(seconds); },
            memberCopy(&s_LimitSettBle::raceTime)};
}

s_LimitSettBle limitSetKept(const s_LimitSettBle &record)
{
    s_LimitSettBle kept = record;
    auto *bytes = reinterpret_cast<quint8 *>(&kept);
    std::memset(bytes + kLimitZeroedFrom, 0, kLimitZeroedTo - kLimitZeroedFrom);
    return kept;
}

bool limitFieldsEditable(int set)
{
    return set >= 6;
}

bool aecEditable(const s_DeviceInfoBle &info)
{
    return info.block[0].versionWord60 >= 0x0300;
}

// ---- Motor drive ---------------------------------------------------------

Conversion<s_MotorDriveSettBle, int> maxRefRpm()
{
    return {[](const s_MotorDriveSettBle &record) { return truncatedToInt(double(record.maxRefRpm), 0, 100000); },
            [](s_MotorDriveSettBle &record, const int &rpm) { record.maxRefRpm = float(rpm); },
            memberCopy(&s_MotorDriveSettBle::maxRefRpm)};
}

// ---- Timing table --------------------------------------------------------

QString stepLabel(int i, double step)
{
    return QString::number(i * step, 'g', 6);
}

QString loadedCellText(quint16 value)
{
    return QString::number(qMin<int>(value, kMaxCellValue));
}

QString cappedCellText(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > kMaxCellValue ? QString::number(kMaxCellValue) : text;
}

quint16 cellValue(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? quint16(qMin<uint>(value, 0xFFFF)) : 0;
}

} // namespace SettingsRecords
