// A racing day on the Qt Bluetooth backend, against the BlueZ stand-in with
// bluetoothd's rules on: the same steps and assertions as on the simulator
// (RacingDay.h), bluetoothd's durations shortened in one proportion, so
// that their order holds. It also prints how long telemetry takes to flow
// again once a device is back: after a lost link, a silence, an update.
#include "BluezRig.h"
#include "DeviceProtocol.h"
#include "FirmwareInstaller.h"
#include "RacingDay.h"
#include "SimDfu.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstdio>

namespace {

// bluetoothd's durations and the day's pauses, divided by this.
constexpr int kShortening = 20;

class BluezRacingDayRig : public RacingDayRig
{
public:
    bool start(QString *reason)
    {
        if (!m_rig.start(reason))
            return false;
        BluezRules rules; // bluetoothd's
        rules.connectTimeoutMs /= kShortening;
        rules.disconnectTimerMs /= kShortening;
        rules.temporaryTimeoutMs /= kShortening;
        m_rig.standIn.setRules(rules);
        return true;
    }

    BluezRig &rig() { return m_rig; }

    BleBackend *backend() override { return &m_rig.backend; }

    void addLimiter(const QBluetoothAddress &address, const QString &name, const QString &password) override
    {
        m_rig.addLimiter(SimLimiter::Kind::Limiter, address, name, password);
    }

    void addLimiterWithoutDeviceInformation(const QBluetoothAddress &address, const QString &name) override
    {
        m_rig.standIn.run([&](SimRadio &radio) {
            auto device = std::make_shared<SimLimiter>(SimLimiter::Kind::Limiter, address, name);
            device->gatt().removeCharacteristic(DeviceProtocol::settingsServiceUuid(),
                                                DeviceProtocol::settingsUuid(DeviceProtocol::kDeviceInfoId));
            radio.addPeripheral(device);
        });
    }

    void loseLink(const QBluetoothAddress &address) override
    {
        m_rig.standIn.run([&](SimRadio &radio) { radio.dropLinks(address); });
    }

    void abortNextConnect(const QBluetoothAddress &address) override
    {
        m_rig.standIn.failConnects(address, {BluezConnectFailure::Abort});
    }

    // The device answers no connection: bluetoothd waits its connect
    // time-out and fails each attempt.
    void silenceFor(const QBluetoothAddress &address, int milliseconds) override
    {
        m_silenceEnds.start();
        m_silenceMs = milliseconds / kShortening;
        m_rig.standIn.run([&](SimRadio &radio) {
            auto device = radio.peripheral(address);
            if (!device)
                return;
            SimClock &clock = radio.clock();
            const qint64 until = clock.nowMs() + m_silenceMs;
            device->addFaultFilter([&clock, until](SimAttEvent &event) {
                return event.kind == SimAttEvent::Connect && clock.nowMs() < until ? SimFault::Ignore : SimFault::Pass;
            });
        });
    }
    // Since when the last silent device is back.
    qint64 msSinceSilenceEnded() const { return m_silenceEnds.elapsed() - m_silenceMs; }

    void setAdapterPowered(bool powered) override { m_rig.standIn.setPowered(powered); }

    void pass(int milliseconds) override { QTest::qWait(milliseconds / kShortening); }

    int stepTimeoutMs() const override { return 30000; }

private:
    BluezRig m_rig;
    QElapsedTimer m_silenceEnds;
    qint64 m_silenceMs = 0;
};

// Waits until telemetry flows on device again after a step that remade the
// link (the watch made before the step).
bool telemetryFlows(const racingday::TelemetryWatch &watch, int timeoutMs)
{
    return QTest::qWaitFor([&] { return watch.flows(); }, timeoutMs);
}

} // namespace

class tst_BluezRacingDay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SimDfu::registerSimDfu(); }

    void racingDay()
    {
        BluezRacingDayRig rig;
        QString reason;
        if (!rig.start(&reason))
            QSKIP(qPrintable(reason));
        racingday::run(rig);
    }

    // How long telemetry takes to flow again once the device is back: right
    // after a lost link (the device never left), and after a silence
    // longer than one connection attempt.
    void timeToTelemetryAfterTheReturn()
    {
        BluezRacingDayRig rig;
        QString reason;
        if (!rig.start(&reason))
            QSKIP(qPrintable(reason));
        rig.addLimiter(racingday::kLockedAddress, racingday::kLockedName, racingday::kPassword);
        QVERIFY(rig.rig().discover({racingday::kLockedAddress}));
        std::shared_ptr<LimiterDevice> device = rig.rig().client(racingday::kLockedAddress, racingday::kLockedName);
        QObject::connect(device.get(), &LimiterDevice::authorizationRequired, device.get(),
                         [raw = device.get()] { raw->authorize(racingday::kPassword); });
        using racingday::TelemetryWatch;
        {
            TelemetryWatch watch(*device, TelemetryWatch::Link::New);
            device->connectToDevice();
            QVERIFY(telemetryFlows(watch, 20000));
        }

        QElapsedTimer lost;
        qint64 afterLoss = 0;
        {
            TelemetryWatch watch(*device, TelemetryWatch::Link::New);
            lost.start();
            rig.loseLink(racingday::kLockedAddress);
            QVERIFY(telemetryFlows(watch, 20000));
            afterLoss = lost.elapsed();
        }

        qint64 afterSilence = 0;
        {
            TelemetryWatch watch(*device, TelemetryWatch::Link::New);
            rig.silenceFor(racingday::kLockedAddress, 30000);
            rig.loseLink(racingday::kLockedAddress);
            QVERIFY(telemetryFlows(watch, 30000));
            afterSilence = rig.msSinceSilenceEnded();
        }

        // A firmware update: from the device running again (its new
        // firmware, out of the bootloader) to telemetry.
        qint64 afterUpdate = 0;
        {
            FirmwareInstaller installer(&rig.rig().backend);
            installer.setDevice(device);
            bool installed = false;
            QObject::connect(&installer, &FirmwareInstaller::finished, &installer, [&installed] { installed = true; });
            TelemetryWatch watch(*device, TelemetryWatch::Link::New);
            QVERIFY(installer.installPackage(rig.firmwarePackage(0x1A02)));
            const auto inBootloader = [&] {
                bool held = false;
                rig.rig().onDevice(racingday::kLockedAddress, [&](SimLimiter &limiter) { held = limiter.isInBootloader(); });
                return held;
            };
            QTRY_VERIFY_WITH_TIMEOUT(inBootloader(), 20000);
            QVERIFY(QTest::qWaitFor([&] { return !inBootloader(); }, 30000));
            QElapsedTimer back;
            back.start();
            QVERIFY(telemetryFlows(watch, 30000));
            afterUpdate = back.elapsed();
            QVERIFY(installed);
        }
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Qt backend on the stand-in (durations / %1): telemetry again %2 ms after a "
                                               "lost link, %3 ms after a silent device was back, %4 ms after the "
                                               "device was back on its new firmware")
                                    .arg(kShortening)
                                    .arg(afterLoss)
                                    .arg(afterSilence)
                                    .arg(afterUpdate)));
        device->disconnectFromDevice();
        QTRY_COMPARE(device->status(), LimiterDisconnected);
    }
};

QTEST_MAIN(tst_BluezRacingDay)
#include "tst_bluezracingday.moc"
