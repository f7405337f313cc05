// A racing day on the Qt Bluetooth backend, against the BlueZ stand-in with
// bluetoothd's rules on: the same steps and assertions as on the simulator
// (RacingDay.h), bluetoothd's durations shortened in one proportion, so
// that their order holds. It also prints how long telemetry takes to flow
// again once a device is back.
#include "BluezRig.h"
#include "DeviceProtocol.h"
#include "RacingDay.h"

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

// Waits until telemetry flows on device: a few records, the race time on.
bool telemetryFlows(LimiterDevice &device, int timeoutMs)
{
    QSignalSpy telemetry(&device, &LimiterDevice::telemetryUpdated);
    const quint32 before = device.telemetry().raceTimeMs;
    return QTest::qWaitFor([&] { return telemetry.count() >= 1 && device.telemetry().raceTimeMs > before; },
                           timeoutMs);
}

} // namespace

class tst_BluezRacingDay : public QObject
{
    Q_OBJECT
private slots:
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
        device->connectToDevice();
        QVERIFY(telemetryFlows(*device, 20000));

        QElapsedTimer lost;
        lost.start();
        rig.loseLink(racingday::kLockedAddress);
        QVERIFY(telemetryFlows(*device, 20000));
        const qint64 afterLoss = lost.elapsed();

        rig.silenceFor(racingday::kLockedAddress, 30000);
        rig.loseLink(racingday::kLockedAddress);
        QVERIFY(telemetryFlows(*device, 30000));
        const qint64 afterSilence = rig.msSinceSilenceEnded();
        std::fprintf(stderr, "%s\n", qPrintable(QStringLiteral("Qt backend on the stand-in (durations / %1): telemetry again %2 ms after a "
                                            "lost link, %3 ms after a silent device was back")
                                 .arg(kShortening)
                                 .arg(afterLoss)
                                 .arg(afterSilence)));
        device->disconnectFromDevice();
        QTRY_COMPARE(device->status(), LimiterDisconnected);
    }
};

QTEST_MAIN(tst_BluezRacingDay)
#include "tst_bluezracingday.moc"
