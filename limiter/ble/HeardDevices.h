#pragma once

#include <QBluetoothDeviceInfo>
#include <QHash>
#include <QList>

#include <functional>

// Turns what a QBluetoothDeviceDiscoveryAgent reports into one report per
// advertisement heard, the way the seam promises, whatever the platform's
// agent does:
//  - Qt's BlueZ agent (and the Darwin and Android ones) report every change
//    of a device twice on a scan without time-out, as deviceDiscovered and
//    at once as deviceUpdated with the same info; the second report is
//    dropped.
//  - bluetoothd keeps the devices of earlier scans and drops their RSSI when
//    a scan ends; Qt reports them at the next scan with RSSI 0 although
//    nothing was heard. A report without RSSI is no advertisement.
//  - bluetoothd names a device that sent no name after its address
//    ("E1-5A-00-00-00-02", its Alias); the name of such a report is empty.
// A report costs the same however many addresses were heard: the addresses
// are looked up in a hash, and those not heard for forgetAfterMs are
// forgotten (a device heard again after that is reported as first heard), so
// that rotating private addresses do not pile up over a day of scanning.
class HeardDevices
{
public:
    enum class Report {
        None,  // nothing was heard
        First, // the first advertisement of the address
        Again, // a later one
    };

    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;
    static constexpr qint64 kForgetAfterMs = 120000;

    // clock: the wall clock's monotonic time unless given.
    explicit HeardDevices(qint64 forgetAfterMs = kForgetAfterMs, Clock clock = Clock());

    // Takes one report of the agent (updated: it came as deviceUpdated) and
    // says what it is; info is cleaned up for passing on.
    Report take(QBluetoothDeviceInfo &info, bool updated);
    // Forgets every address (a new scan).
    void clear() { m_devices.clear(); }
    // The devices heard and not forgotten, as last reported, in the order
    // first heard.
    QList<QBluetoothDeviceInfo> devices() const;
    qsizetype size() const { return m_devices.size(); }

    // The name the device sent: empty where the stack put in its address.
    static QString advertisedName(const QBluetoothDeviceInfo &info);

private:
    struct Heard {
        QBluetoothDeviceInfo info; // as the agent last reported it
        quint64 order = 0;         // when first heard
        qint64 lastMs = 0;         // when last heard
    };
    // Drops the addresses not heard for forgetAfterMs; runs about twice per
    // such period, so that a report pays for it in constant time.
    void forgetSilent(qint64 nowMs);

    QHash<quint64, Heard> m_devices;
    quint64 m_nextOrder = 0;
    qint64 m_forgetAfterMs;
    qint64 m_lastSweepMs = 0;
    Clock m_clock;
};
