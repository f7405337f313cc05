#pragma once

#include "BluetoothDeviceModel.h"
#include "BluetoothDiscovery.h"
#include "Firmware.h"
#include "FirmwareInstaller.h"
#include "LimiterDevice.h"
#include "LimiterTelemetryWidget.h"
#include "LogCapture.h"
#include "SimDfuPackage.h"

#include <QBluetoothAddress>
#include <QLabel>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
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
    // The next connection attempt to the address is aborted by the stack
    // ("le-connection-abort-by-local"); the address may be one that comes on
    // the air later (a bootloader, under its own address).
    virtual void abortNextConnect(const QBluetoothAddress &address) = 0;
    // The device answers no connection attempt for that long (of the rig's
    // time; a rig may shorten it, keeping it longer than one attempt).
    virtual void silenceFor(const QBluetoothAddress &address, int milliseconds) = 0;
    virtual void setAdapterPowered(bool powered) = 0;
    // Lets that much of the rig's time pass (a rig may shorten it).
    virtual void pass(int milliseconds) = 0;
    // How long a step may take in real time before it counts as failed.
    virtual int stepTimeoutMs() const { return 60000; }

    // A firmware package whose application image reports version (a
    // version word, high byte major); null when it cannot be written.
    std::unique_ptr<Firmware> firmwarePackage(quint16 version)
    {
        const QString path = m_packages.filePath(QStringLiteral("racingday-%1.zip").arg(version, 4, 16, QLatin1Char('0')));
        if (!m_packages.isValid() || !SimDfuPackage::write(path, SimDfuPackage::image(3000, version), version))
            return nullptr;
        return std::make_unique<Firmware>(path);
    }

private:
    QTemporaryDir m_packages;
};

namespace racingday {

inline const QBluetoothAddress kLockedAddress{QStringLiteral("C0:DE:00:00:27:01")};
inline const QString kLockedName = QStringLiteral("QVR Race 1");
inline const QString kPassword = QStringLiteral("regatta");
// Away from the locked limiter's bootloader, which takes its address plus one.
inline const QBluetoothAddress kNoInformationAddress{QStringLiteral("C0:DE:00:00:27:10")};
inline const QString kNoInformationName = QStringLiteral("QVR Race 2");

// Telemetry that arrives after a step: made before the step, it counts only
// records that arrive once the step has happened (for a step that breaks the
// link, once the link was seen lost and made again), so a record of the old
// link, or the last value held, never passes for telemetry flowing again.
class TelemetryWatch
{
public:
    // What the step does to the link: keeps it, or ends with a new one.
    enum class Link { Kept, New };

    TelemetryWatch(LimiterDevice &device, Link link)
        : m_device(device), m_before(device.telemetry().raceTimeMs), m_linkSeenLost(link == Link::Kept)
    {
        m_status = QObject::connect(&device, &LimiterDevice::statusChanged, [this](LimiterConnectionStatus status) {
            if (status == LimiterServicesDiscovered)
                return;
            m_linkSeenLost = true;
            m_fresh = 0;
        });
        m_telemetry = QObject::connect(&device, &LimiterDevice::telemetryUpdated, [this] {
            if (!m_linkSeenLost || m_device.status() != LimiterServicesDiscovered)
                return;
            const quint32 raceTime = m_device.telemetry().raceTimeMs;
            if (m_fresh == 0)
                m_first = raceTime;
            ++m_fresh;
            m_last = raceTime;
        });
    }
    ~TelemetryWatch()
    {
        QObject::disconnect(m_status);
        QObject::disconnect(m_telemetry);
    }
    TelemetryWatch(const TelemetryWatch &) = delete;
    TelemetryWatch &operator=(const TelemetryWatch &) = delete;

    // Three records since the step, the race time moving on among them and
    // past where it stood before the step.
    bool flows() const { return m_fresh >= 3 && m_last > m_first && m_last > m_before; }

private:
    LimiterDevice &m_device;
    const quint32 m_before;
    bool m_linkSeenLost;
    int m_fresh = 0;
    quint32 m_first = 0;
    quint32 m_last = 0;
    QMetaObject::Connection m_status;
    QMetaObject::Connection m_telemetry;
};

// Waits for the telemetry a watch made before the step expects.
inline void expectTelemetry(RacingDayRig &rig, LimiterDevice &device, const TelemetryWatch &watch, const char *step)
{
    QTRY_VERIFY2_WITH_TIMEOUT(watch.flows(), step, rig.stepTimeoutMs());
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
    using Link = TelemetryWatch::Link;
    {
        TelemetryWatch watch(*tab, Link::New);
        tab->connectToDevice();
        tab->connectToDevice();
        expectTelemetry(rig, *tab, watch, "telemetry after connecting");
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(passwordAsked.count(), 1);

    // Three link losses: the first followed by an aborted attempt, the
    // second by a device silent for 30 s.
    {
        TelemetryWatch watch(*tab, Link::New);
        rig.abortNextConnect(kLockedAddress);
        rig.loseLink(kLockedAddress);
        expectTelemetry(rig, *tab, watch, "telemetry after the loss with an aborted attempt");
    }
    if (QTest::currentTestFailed())
        return;
    {
        TelemetryWatch watch(*tab, Link::New);
        rig.silenceFor(kLockedAddress, 30000);
        rig.loseLink(kLockedAddress);
        expectTelemetry(rig, *tab, watch, "telemetry after the loss with a silent device");
    }
    if (QTest::currentTestFailed())
        return;
    {
        TelemetryWatch watch(*tab, Link::New);
        rig.loseLink(kLockedAddress);
        expectTelemetry(rig, *tab, watch, "telemetry after the third loss");
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(passwordAsked.count(), 4);

    // The tab closed and opened again at once, and a minute later.
    {
        TelemetryWatch watch(*tab, Link::New);
        tab->disconnectFromDevice();
        tab->connectToDevice();
        tab->connectToDevice();
        expectTelemetry(rig, *tab, watch, "telemetry in the tab opened again at once");
    }
    if (QTest::currentTestFailed())
        return;
    tab->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(tab->status(), LimiterDisconnected, rig.stepTimeoutMs());
    rig.pass(60000);
    {
        TelemetryWatch watch(*tab, Link::New);
        tab->connectToDevice();
        tab->connectToDevice();
        expectTelemetry(rig, *tab, watch, "telemetry in the tab opened again a minute later");
    }
    if (QTest::currentTestFailed())
        return;

    // The adapter off for 10 s and on: the device is heard again and its
    // open tab connected again.
    {
        TelemetryWatch watch(*tab, Link::New);
        rig.setAdapterPowered(false);
        rig.pass(10000);
        rig.setAdapterPowered(true);
        expectHeard(rig, discovery, kLockedAddress, "the device heard after the adapter was on again");
        if (QTest::currentTestFailed())
            return;
        expectTelemetry(rig, *tab, watch, "telemetry after the adapter was on again");
    }
    if (QTest::currentTestFailed())
        return;

    // A firmware update, as the update page runs it, whose first connection
    // to the bootloader (under its own address, the device's plus one) is
    // aborted: the installer tries again, the update completes, and the tab's
    // device comes back by itself on its new firmware, telemetry flowing.
    {
        const quint16 oldVersion = tab->deviceInformation().block[1].version;
        const quint16 newVersion = oldVersion == 0x1A02 ? 0x1A03 : 0x1A02;
        const QBluetoothAddress bootloader((kLockedAddress.toUInt64() + 1) & Q_UINT64_C(0xFFFFFFFFFFFF));
        FirmwareInstaller installer(rig.backend());
        installer.setDevice(tab);
        QStringList outcomes;
        QObject::connect(&installer, &FirmwareInstaller::finished, &installer,
                         [&outcomes](bool application) { outcomes.append(application ? "application" : "bootloader"); });
        QObject::connect(&installer, &FirmwareInstaller::failed, &installer,
                         [&outcomes](FirmwareInstaller::Step, const QString &message) { outcomes.append(message); });
        std::unique_ptr<Firmware> package = rig.firmwarePackage(newVersion);
        QVERIFY(package && package->isLoaded());
        QVERIFY2(installer.deviceProblem().isEmpty(), qPrintable(installer.deviceProblem()));
        LogCapture dfuLog({QStringLiteral("firmware.dfu")});
        TelemetryWatch watch(*tab, Link::New);
        rig.abortNextConnect(bootloader);
        QVERIFY(installer.installPackage(std::move(package)));
        QTRY_VERIFY_WITH_TIMEOUT(!outcomes.isEmpty(), rig.stepTimeoutMs());
        QCOMPARE(outcomes, QStringList{"application"});
        // The first attempt at the bootloader failed, the second made it.
        QStringList failedAttempts;
        for (const QString &message : dfuLog.messages()) {
            if (message.startsWith(QStringLiteral("connection attempt")) && message.contains(QStringLiteral("failed")))
                failedAttempts.append(message);
        }
        QVERIFY2(failedAttempts.size() == 1 && failedAttempts.first().startsWith(QStringLiteral("connection attempt 1 ")),
                 qPrintable(failedAttempts.join(QLatin1Char('\n'))));
        QTRY_COMPARE_WITH_TIMEOUT(tab->deviceInformation().block[1].version, newVersion, rig.stepTimeoutMs());
        expectTelemetry(rig, *tab, watch, "telemetry after the firmware update");
    }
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
