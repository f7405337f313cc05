#pragma once

#include "BleHandles.h"
#include "BleTimer.h"
#include "DfuEngine.h"
#include "DfuProtocol.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

class BleBackend;
class BleController;
class BleDeviceDiscovery;
class BleService;
class Firmware;

// Uploads one firmware package into a device that runs its Secure DFU
// bootloader. Finds the bootloader by scanning for the device's address
// plus one, talks to it through a controller of its own and carries the
// bytes of a DfuEngine, which runs the exchange itself. Once connected,
// every way the transfer can stop ends in finished() (after
// updateStatus(10, 100)) or in error(): a refusal, a lost link, a device that is not in its bootloader,
// or no answer within dfu::kResponseTimeout on the clock of the BLE backend.
// A link to the bootloader that cannot be made (refused, lost or silent
// before the DFU service is found) is tried again, kConnectAttempts in all;
// a link lost later ends the transfer, which a new connectToDevice resumes.
// updateStatus(10, 100) alone does not mean done: resuming a transfer whose
// image the bootloader already holds reports it when the last Execute is
// asked for, before the bootloader has taken the image.
class DFUUpdater : public QObject, private DfuEngine::Transport
{
    Q_OBJECT

public:
    // Attempts at a link to the bootloader before the update fails, and the
    // pause between two. At the edge of range a connection attempt fails
    // often and the next one mostly works (bluetoothd's
    // "le-connection-abort-by-local"); a bootloader that really is gone
    // fails within four attempts, each bounded by the response time-out.
    static constexpr int kConnectAttempts = 4;
    static constexpr int kConnectRetryPauseMs = 1000;

    // Talks through the process' BLE backend (BleBackend::instance()).
    explicit DFUUpdater(QObject *parent = nullptr);
    // Talks through backend, which must outlive this object (nullptr: the
    // process' one).
    explicit DFUUpdater(BleBackend *backend, QObject *parent = nullptr);
    ~DFUUpdater() override;

    // Scans for the bootloader of the device at address and uploads the
    // package to it once it appears.
    void startUpdate(const QString &address);
    // Connects to a bootloader directly and uploads the package to it.
    void connectToDevice(const QBluetoothDeviceInfo &info);
    void reset();
    // Takes the package. While a transfer runs, a package is refused (and
    // dropped): the transfer keeps its own.
    void setFirmware(std::unique_ptr<Firmware> firmware);
    Firmware *firmware() const { return m_firmware.get(); }
    // From connectToDevice until finished() or error().
    bool isRunning() const { return m_phase == Phase::Connecting || m_phase == Phase::Transferring; }
    // The last transfer ended at a device that runs its application (until
    // reset() or the next transfer).
    bool targetWasNoBootloader() const { return m_phase == Phase::NotInBootloader; }
    // How long to wait for the bootloader's next answer (dfu::kResponseTimeout).
    void setResponseTimeout(std::chrono::milliseconds timeout);

    // The device's address plus one, as the bootloader advertises it.
    static QString bootloaderAddress(const QString &deviceAddress);
    // The text the windows show for a state ("Unknown state: %1" above 10).
    static QString stateText(int state);

signals:
    void error(const QString &message);
    void updateStatus(StateM state, uint32_t progress);
    // The bootloader executed the whole image: it starts it now.
    void finished();

public slots:
    void onServiceDiscovered(const QBluetoothUuid &newService);
    void onServiceDiscoveryFinished();
    void onControllerConnected();
    void onDeviceDiscovered(const QBluetoothDeviceInfo &info);
    void onDeviceDiscoveryFinished();
    void onCharacteristicChanged(const BleCharacteristic &characteristic, const QByteArray &value);
    void onCharacteristicRead(const BleCharacteristic &characteristic, const QByteArray &value);
    void onCharacteristicWritten(const BleCharacteristic &characteristic, const QByteArray &value);

private:
    // Where the update stands. Connecting covers every attempt at the link
    // and the pauses between them; Transferring starts once the link
    // reached the DFU service.
    enum class Phase {
        Idle,
        Searching,
        Connecting,
        Transferring,
        Ended,
        // Ended at a device that runs its application.
        NotInBootloader,
    };

    BleBackend *backend() const;
    // DfuEngine::Transport
    void writeControlPoint(const QByteArray &request) override;
    void writePacket(const QByteArray &packet) override;
    // Bytes of one write the link carries.
    int linkPayload() const override;
    void stepChanged(StateM state, uint32_t progress) override;
    void transferFailed(const QString &message) override;
    void transferFinished() override;

    // Signals of one controller or service: those of an earlier attempt
    // are ignored.
    void onControllerError(BleController *controller, QLowEnergyController::Error error);
    void onControllerDisconnected(BleController *controller);
    void onDFUServiceStateChanged(BleService *service, QLowEnergyService::ServiceState newState);
    void onServiceError(QLowEnergyService::ServiceError serviceError);
    // Ends the transfer with an error (once: later events are only logged).
    void fail(const QString &message, Phase end = Phase::Ended);
    // The device has no DFU control point and packet: it runs its
    // application, not its bootloader.
    void failNotInBootloader();
    void onResponseTimeout();
    // One attempt at the link to m_target.
    void openLink();
    // An attempt at the link failed: the next one, or the end.
    void connectionFailed(const QString &reason);
    void dropController();
    void dropDiscovery();
    // The step the transfer is in, as failure texts name it.
    QString stepText() const;
    QString characteristicName(const BleCharacteristic &characteristic) const;

    BleBackend *m_givenBackend = nullptr;
    Phase m_phase = Phase::Idle;
    BleCharacteristic m_controlPoint;
    BleCharacteristic m_packet;
    QString m_targetAddress;
    // The scan of startUpdate: a report of the bootloader while no transfer
    // runs starts one.
    std::unique_ptr<BleDeviceDiscovery> m_discovery;
    BleController *m_controller = nullptr;
    BleService *m_service = nullptr;
    std::unique_ptr<Firmware> m_firmware;
    DfuEngine m_engine{*this};
    BleTimer m_responseTimer;
    BleTimer m_retryPause;
    // The bootloader of connectToDevice and the attempts at a link to it.
    QBluetoothDeviceInfo m_target;
    int m_connectAttempt = 0;
};
