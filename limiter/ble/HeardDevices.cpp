#include "HeardDevices.h"

#include <QBluetoothAddress>
#include <QElapsedTimer>

#include <algorithm>

namespace {

QBluetoothDeviceInfo withName(const QBluetoothDeviceInfo &info, const QString &name)
{
    if (info.name() == name)
        return info;
    QBluetoothDeviceInfo renamed(info);
    renamed.setName(name);
    return renamed;
}

qint64 monotonicMs()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

} // namespace

HeardDevices::HeardDevices(qint64 forgetAfterMs, Clock clock)
    : m_forgetAfterMs(forgetAfterMs), m_clock(clock ? std::move(clock) : Clock(&monotonicMs))
{
    m_lastSweepMs = m_clock();
}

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
    const qint64 nowMs = m_clock();
    forgetSilent(nowMs);
    const quint64 address = info.address().toUInt64();
    auto known = m_devices.find(address);
    Report report = Report::First;
    if (known == m_devices.end()) {
        m_devices.insert(address, Heard{info, m_nextOrder++, nowMs});
    } else {
        // QBluetoothDeviceInfo's == leaves the RSSI out.
        if (updated && known->info == info && known->info.rssi() == info.rssi())
            return Report::None;
        known->info = info;
        known->lastMs = nowMs;
        report = Report::Again;
    }
    info = withName(info, advertisedName(info));
    return report;
}

void HeardDevices::forgetSilent(qint64 nowMs)
{
    if (m_forgetAfterMs <= 0 || nowMs - m_lastSweepMs < m_forgetAfterMs / 2)
        return;
    m_lastSweepMs = nowMs;
    m_devices.removeIf([&](QHash<quint64, Heard>::iterator it) { return nowMs - it->lastMs >= m_forgetAfterMs; });
}

QList<QBluetoothDeviceInfo> HeardDevices::devices() const
{
    QList<const Heard *> heard;
    heard.reserve(m_devices.size());
    for (const Heard &device : m_devices)
        heard.append(&device);
    std::sort(heard.begin(), heard.end(), [](const Heard *a, const Heard *b) { return a->order < b->order; });
    QList<QBluetoothDeviceInfo> result;
    result.reserve(heard.size());
    for (const Heard *device : std::as_const(heard))
        result.append(withName(device->info, advertisedName(device->info)));
    return result;
}
