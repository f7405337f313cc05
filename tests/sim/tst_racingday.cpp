// A racing day on the simulator: link losses with failed attempts, a tab
// closed and opened again, the adapter off and on, a firmware update whose
// first connection to the bootloader fails, a device that cannot be set up
// (the steps in RacingDay.h, which the Qt backend's test shares).
#include "DeviceProtocol.h"
#include "RacingDay.h"
#include "SimDfu.h"
#include "SimRig.h"

#include <QHash>
#include <QtTest>

namespace {

class SimRacingDayRig : public RacingDayRig
{
public:
    // A device reboots into the simulated bootloader, which takes the
    // aborts meant for its address.
    SimRacingDayRig()
    {
        m_rig.radio.setBootloaderFactory([this](SimPeripheral &device) -> SimPeripheralPtr {
            std::shared_ptr<SimDfuBootloader> bootloader = SimDfu::bootloaderFor(device);
            for (int n = m_pendingAborts.take(bootloader->address().toUInt64()); n > 0; --n)
                bootloader->addFaultFilter(SimFaults::abortConnect());
            return bootloader;
        });
    }

    BleBackend *backend() override { return &m_rig.backend; }

    void addLimiter(const QBluetoothAddress &address, const QString &name, const QString &password) override
    {
        m_rig.addLimiter(SimLimiter::Kind::Limiter, password, address, name);
    }

    void addLimiterWithoutDeviceInformation(const QBluetoothAddress &address, const QString &name) override
    {
        auto device = std::make_shared<SimLimiter>(SimLimiter::Kind::Limiter, address, name);
        device->gatt().removeCharacteristic(DeviceProtocol::settingsServiceUuid(),
                                            DeviceProtocol::settingsUuid(DeviceProtocol::kDeviceInfoId));
        m_rig.radio.addPeripheral(device);
    }

    void loseLink(const QBluetoothAddress &address) override { m_rig.radio.dropLinks(address); }

    void abortNextConnect(const QBluetoothAddress &address) override
    {
        if (auto device = m_rig.radio.peripheral(address))
            device->addFaultFilter(SimFaults::abortConnect());
        else
            ++m_pendingAborts[address.toUInt64()];
    }

    void silenceFor(const QBluetoothAddress &address, int milliseconds) override
    {
        auto device = m_rig.radio.peripheral(address);
        if (!device)
            return;
        SimClock &clock = m_rig.clock();
        const qint64 until = clock.nowMs() + milliseconds;
        device->addFaultFilter([&clock, until](SimAttEvent &event) {
            return event.kind == SimAttEvent::Connect && clock.nowMs() < until ? SimFault::Ignore : SimFault::Pass;
        });
    }

    void setAdapterPowered(bool powered) override { m_rig.radio.setPowered(powered); }

    void pass(int milliseconds) override { m_rig.settle(milliseconds); }

private:
    SimRig m_rig;
    // Aborts for devices not on the air yet, by address.
    QHash<quint64, int> m_pendingAborts;
};

} // namespace

class tst_RacingDay : public QObject
{
    Q_OBJECT
private slots:
    void racingDay()
    {
        SimRacingDayRig rig;
        racingday::run(rig);
    }
};

QTEST_MAIN(tst_RacingDay)
#include "tst_racingday.moc"
