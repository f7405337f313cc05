#pragma once

#include "BluetoothDeviceModel.h"
#include "BluetoothDiscovery.h"
#include "LimiterDevice.h"
#include "LimiterTelemetryWidget.h"

#include <QBluetoothAddress>
#include <QLabel>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

#include <memory>

class BleBackend;

// What a racing day does to the link, on one backend: the simulator
// (tests/sim/tst_racingday) or the Qt backend against the BlueZ stand-in.
// A rig puts the devices on its air and plays the radio's and the
// adapter's part; racingday::run() drives the program's side and asserts.
class RacingDayRig
{
public:
    virtual ~RacingDayRig() = default;

    // The backend the scan and its devices use.
    virtual BleBackend *backend() = 0;
    // A limiter on the air, locked with the password (empty: unlocked).
    virtual void addLimiter(const QBluetoothAddress &address, const QString &name, const QString &password) = 0;
    // A limiter whose firmware gives no device information.
    virtual void addLimiterWithoutDeviceInformation(const QBluetoothAddress &address, const QString &name) = 0;
    // The link to the device is lost (the boat went out of range).
    virtual void loseLink(const QBluetoothAddress &address) = 0;
    // The next connection attempt to the device is aborted by the stack
    // ("le-connection-abort-by-local").
    virtual void abortNextConnect(const QBluetoothAddress &address) = 0;
    // The device answers no connection attempt for that long (of the rig's
    // time; a rig may shorten it, keeping it longer than one attempt).
    virtual void silenceFor(const QBluetoothAddress &address, int milliseconds) = 0;
    virtual void setAdapterPowered(bool powered) = 0;
    // Lets that much of the rig's time pass (a rig may shorten it).
    virtual void pass(int milliseconds) = 0;
    // How long a step may take in real time before it counts as failed.
    virtual int stepTimeoutMs() const { return 60000; }
};

namespace racingday {

inline const QBluetoothAddress kLockedAddress{QStringLiteral("C0:DE:00:00:27:01")};
inline const QString kLockedName = QStringLiteral("QVR Race 1");
inline const QString kPassword = QStringLiteral("regatta");
inline const QBluetoothAddress kNoInformationAddress{QStringLiteral("C0:DE:00:00:27:02")};
inline const QString kNoInformationName = QStringLiteral("QVR Race 2");

// Telemetry arrives and the race time moves on.
inline void expectTelemetry(RacingDayRig &rig, LimiterDevice &device, const char *step)
{
    QSignalSpy telemetry(&device, &LimiterDevice::telemetryUpdated);
    const quint32 before = device.telemetry().raceTimeMs;
    QTRY_VERIFY2_WITH_TIMEOUT(telemetry.count() >= 3 && device.telemetry().raceTimeMs > before, step,
                              rig.stepTimeoutMs());
    QCOMPARE(device.status(), LimiterServicesDiscovered);
}

// The scan hears the device (again).
inline void expectHeard(RacingDayRig &rig, BluetoothDiscovery &discovery, const QBluetoothAddress &address,
                        const char *step)
{
    bool heard = false;
    const auto hear = [&](const QBluetoothDeviceInfo &info) { heard = heard || info.address() == address; };
    QMetaObject::Connection discovered = QObject::connect(&discovery, &BluetoothDiscovery::deviceDiscovered, hear);
    QMetaObject::Connection updated = QObject::connect(
        &discovery, &BluetoothDiscovery::deviceUpdated,
        [&](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields) { hear(info); });
    const bool ok = QTest::qWaitFor([&] { return heard; }, rig.stepTimeoutMs());
    QObject::disconnect(discovered);
    QObject::disconnect(updated);
    QVERIFY2(ok, step);
}

// The whole day; check QTest::currentTestFailed() afterwards.
inline void run(RacingDayRig &rig)
{
    rig.addLimiter(kLockedAddress, kLockedName, kPassword);

    // Scan; the locked limiter is listed.
    BluetoothDiscovery discovery(rig.backend());
    BluetoothDeviceModel limiters(&discovery);
    discovery.onDiscoveryFinished();
    QTRY_VERIFY_WITH_TIMEOUT(limiters.findDevice(kLockedAddress.toString()), rig.stepTimeoutMs());
    std::shared_ptr<LimiterDevice> tab = limiters.findDevice(kLockedAddress.toString());

    // Its tab: two pages ask for the connection; the password is given
    // whenever the device asks.
    QSignalSpy passwordAsked(tab.get(), &LimiterDevice::authorizationRequired);
    QObject::connect(tab.get(), &LimiterDevice::authorizationRequired, tab.get(),
                     [device = tab.get()] { device->authorize(kPassword); });
    tab->connectToDevice();
    tab->connectToDevice();
    expectTelemetry(rig, *tab, "telemetry after connecting");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(passwordAsked.count(), 1);

    // Three link losses: the first followed by an aborted attempt, the
    // second by a device silent for 30 s.
    rig.abortNextConnect(kLockedAddress);
    rig.loseLink(kLockedAddress);
    expectTelemetry(rig, *tab, "telemetry after the loss with an aborted attempt");
    if (QTest::currentTestFailed())
        return;
    rig.silenceFor(kLockedAddress, 30000);
    rig.loseLink(kLockedAddress);
    expectTelemetry(rig, *tab, "telemetry after the loss with a silent device");
    if (QTest::currentTestFailed())
        return;
    rig.loseLink(kLockedAddress);
    expectTelemetry(rig, *tab, "telemetry after the third loss");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(passwordAsked.count(), 4);

    // The tab closed and opened again at once, and a minute later.
    tab->disconnectFromDevice();
    tab->connectToDevice();
    tab->connectToDevice();
    expectTelemetry(rig, *tab, "telemetry in the tab opened again at once");
    if (QTest::currentTestFailed())
        return;
    tab->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(tab->status(), LimiterDisconnected, rig.stepTimeoutMs());
    rig.pass(60000);
    tab->connectToDevice();
    tab->connectToDevice();
    expectTelemetry(rig, *tab, "telemetry in the tab opened again a minute later");
    if (QTest::currentTestFailed())
        return;

    // The adapter off for 10 s and on: the device is heard again and its
    // open tab connected again.
    rig.setAdapterPowered(false);
    rig.pass(10000);
    rig.setAdapterPowered(true);
    expectHeard(rig, discovery, kLockedAddress, "the device heard after the adapter was on again");
    if (QTest::currentTestFailed())
        return;
    expectTelemetry(rig, *tab, "telemetry after the adapter was on again");
    if (QTest::currentTestFailed())
        return;

    // A device without device information: its page says so.
    rig.addLimiterWithoutDeviceInformation(kNoInformationAddress, kNoInformationName);
    QTRY_VERIFY_WITH_TIMEOUT(limiters.findDevice(kNoInformationAddress.toString()), rig.stepTimeoutMs());
    LimiterTelemetryWidget page;
    page.setDevice(limiters.findDevice(kNoInformationAddress.toString()));
    auto *status = page.findChild<QLabel *>(QStringLiteral("lblConnection"));
    QVERIFY(status);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                              QStringLiteral("The device gives no device information, so it cannot be set up."),
                              rig.stepTimeoutMs());

    tab->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(tab->status(), LimiterDisconnected, rig.stepTimeoutMs());
}

} // namespace racingday
