// Firmware through the Qt Bluetooth backend against the BlueZ stand-in, on
// links that stay at the default ATT MTU of 23 (adapters and stacks that
// never negotiate a larger one): an update of a running limiter and the
// recovery of a device stuck in its bootloader.
#include "BluezRig.h"
#include "DfuProtocol.h"
#include "Firmware.h"
#include "FirmwareInstaller.h"
#include "LimiterDevice.h"
#include "SimDfu.h"
#include "SimDfuPackage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

const QBluetoothAddress kLimiter(QStringLiteral("C0:11:22:33:44:FF"));
const QBluetoothAddress kStuck(QStringLiteral("C0:11:22:33:46:01"));
constexpr int kStepMs = 60000;

} // namespace

class TestFirmwareBluez : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updateAndRecoveryAtTheSmallestMtu();

private:
    std::unique_ptr<Firmware> package(quint16 version, qsizetype size);
    QTemporaryDir m_dir;
    int m_packages = 0;
};

void TestFirmwareBluez::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SimDfu::registerSimDfu();
}

std::unique_ptr<Firmware> TestFirmwareBluez::package(quint16 version, qsizetype size)
{
    const QString path = m_dir.filePath(QStringLiteral("package%1.zip").arg(++m_packages));
    if (!SimDfuPackage::write(path, SimDfuPackage::image(size, version), version))
        return nullptr;
    return std::make_unique<Firmware>(path);
}

void TestFirmwareBluez::updateAndRecoveryAtTheSmallestMtu()
{
    BluezRig rig;
    QString reason;
    if (!rig.start(&reason))
        QSKIP(qPrintable(reason));
    rig.standIn.run([](SimRadio &radio) { radio.setCentralMtu(23); });
    rig.addLimiter(SimLimiter::Kind::Limiter, kLimiter, QStringLiteral("QVR Small"));
    // Touched only on the stand-in's thread.
    std::shared_ptr<SimDfuBootloader> stuck;
    rig.standIn.run([&stuck](SimRadio &radio) {
        stuck = std::make_shared<SimDfuBootloader>(kStuck);
        radio.addPeripheral(stuck);
    });
    QVERIFY(rig.discover({kLimiter, kStuck}));

    const auto largestPacket = [&rig] {
        const QList<QByteArray> packets = rig.values(SimAttEvent::WriteWithoutResponse, dfu::packetUuid());
        int largest = 0;
        for (const QByteArray &packet : packets)
            largest = std::max(largest, int(packet.size()));
        return largest;
    };

    // --- The update of a running limiter. ---------------------------------
    std::shared_ptr<LimiterDevice> device = rig.client(kLimiter, QStringLiteral("QVR Small"));
    QSignalSpy ready(device.get(), &LimiterDevice::loggerServiceDiscovered);
    device->connectToDevice();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, kStepMs);
    FirmwareInstaller installer(&rig.backend);
    installer.setDevice(device);
    QStringList outcomes;
    connect(&installer, &FirmwareInstaller::finished, this, [&](bool) { outcomes.append("installed"); });
    connect(&installer, &FirmwareInstaller::failed, this,
            [&](FirmwareInstaller::Step, const QString &text) { outcomes.append(text); });
    rig.standIn.clearTraffic();
    QVERIFY(installer.installPackage(package(0x0302, 3000)));
    QTRY_VERIFY_WITH_TIMEOUT(!outcomes.isEmpty(), kStepMs);
    QCOMPARE(outcomes, QStringList{"installed"});
    QCOMPARE(largestPacket(), 20);
    const auto runsTheNewFirmware = [&] {
        bool runs = false;
        rig.onDevice(kLimiter, [&](SimLimiter &held) {
            runs = !held.isInBootloader() && held.firmwareVersionWord() == 0x0302;
        });
        return runs;
    };
    QTRY_VERIFY_WITH_TIMEOUT(runsTheNewFirmware(), kStepMs);
    device->disconnectFromDevice();

    // --- The recovery of a device stuck in its bootloader. ----------------
    FirmwareInstaller recovery(&rig.backend);
    outcomes.clear();
    connect(&recovery, &FirmwareInstaller::finished, this, [&](bool) { outcomes.append("installed"); });
    connect(&recovery, &FirmwareInstaller::failed, this,
            [&](FirmwareInstaller::Step, const QString &text) { outcomes.append(text); });
    std::unique_ptr<Firmware> rescue = package(0x0303, 3000);
    const QByteArray image = rescue->imageData();
    rig.standIn.clearTraffic();
    QVERIFY(recovery.choosePackage(std::move(rescue)));
    QVERIFY(recovery.recover(QBluetoothDeviceInfo(kStuck, QStringLiteral("DfuTarg"), 0)));
    QTRY_VERIFY_WITH_TIMEOUT(!outcomes.isEmpty(), kStepMs);
    QCOMPARE(outcomes, QStringList{"installed"});
    QCOMPARE(largestPacket(), 20);
    const auto activated = [&] {
        QByteArray held;
        rig.standIn.run([&](SimRadio &) { held = stuck->activatedImage(); });
        return held;
    };
    QTRY_COMPARE(activated(), image);
}

QTEST_MAIN(TestFirmwareBluez)
#include "tst_firmwarebluez.moc"
