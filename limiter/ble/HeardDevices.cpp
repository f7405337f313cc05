#include "HeardDevices.h"

#include <QBluetoothAddress>

namespace {

QBluetoothDeviceInfo withName(const QBluetoothDeviceInfo &info, const QString &name)
{
    if (info.name() == name)
        return info;
    QBluetoothDeviceInfo renamed(info);
    renamed.setName(name);
    return renamed;
}

} // namespace

QString HeardDevices::advertisedName(const QBluetoothDeviceInfo &info)
{
    QString alias = info.address().toString();
    alias.replace(QLatin1Char(':'), QLatin1Char('-'));
    return info.name().compare(alias, Qt::CaseInsensitive) == 0 ? QString() : info.name();
}

HeardDevices::Report HeardDevices::take(QBluetoothDeviceInfo &info, bool updated)
{
    if (info.rssi() == 0)
        return Report::None;
    const quint64 address = info.address().toUInt64();
    const auto index = m_index.constFind(address);
    Report report = Report::First;
    if (index == m_index.cend()) {
        m_index.insert(address, m_devices.size());
        m_devices.append(info);
    } else {
        QBluetoothDeviceInfo &known = m_devices[*index];
        // QBluetoothDeviceInfo's == leaves the RSSI out.
        if (updated && known == info && known.rssi() == info.rssi())
            return Report::None;
        known = info;
        report = Report::Again;
    }
    info = withName(info, advertisedName(info));
    return report;
}

QList<QBluetoothDeviceInfo> HeardDevices::devices() const
{
    QList<QBluetoothDeviceInfo> result;
    result.reserve(m_devices.size());
    for (const QBluetoothDeviceInfo &info : m_devices)
        result.append(withName(info, advertisedName(info)));
    return result;
}
