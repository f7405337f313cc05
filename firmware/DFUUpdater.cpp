#include "DFUUpdater.h"

#include "BleBackend.h"
#include "BleController.h"
#include "BleDeviceDiscovery.h"
#include "BleService.h"
#include "Firmware.h"
#include "FirmwareLogging.h"
#include "LinkDiagnostics.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QMetaEnum>

using namespace dfu;

namespace {

template<typename Enum>
const char *enumName(Enum value)
{
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? key : "?";
}

} // namespace

DFUUpdater::DFUUpdater(QObject *parent) : DFUUpdater(nullptr, parent) {}

DFUUpdater::DFUUpdater(BleBackend *backend, QObject *parent)
    : QObject(parent), m_givenBackend(backend), m_responseTimer(backend), m_retryPause(backend)
{
    qRegisterMetaType<StateM>();
    m_responseTimer.setSingleShot(true);
    m_responseTimer.setInterval(int(kResponseTimeout.count()));
    connect(&m_responseTimer, &BleTimer::timeout, this, &DFUUpdater::onResponseTimeout);
    m_retryPause.setSingleShot(true);
    m_retryPause.setInterval(kConnectRetryPauseMs);
    connect(&m_retryPause, &BleTimer::timeout, this, [this] {
        if (m_phase == Phase::Connecting)
            openLink();
    });
}

BleBackend *DFUUpdater::backend() const
{
    return m_givenBackend ? m_givenBackend : BleBackend::instance();
}

DFUUpdater::~DFUUpdater() = default;

QString DFUUpdater::bootloaderAddress(const QString &deviceAddress)
{
    const quint64 address = QBluetoothAddress(deviceAddress).toUInt64();
    return QBluetoothAddress((address + 1) & Q_UINT64_C(0xFFFFFFFFFFFF)).toString();
}

QString DFUUpdater::stateText(int state)
{
    switch (state) {
    case StateSelectInit:
        return tr("Select init data partition");
    case StateCreateInit:
        return tr("Create init data partition");
    case StateSetPrn:
        return tr("Set PRN mode");
    case StateUploadInit:
        return tr("Upload init data");
    case StateCheckInit:
        return tr("Check init data");
    case StateExecuteInit:
        return tr("Execute init update");
    case StateSelectMain:
        return tr("Select main data partition");
    case StateCreateMain:
        return tr("Create main data partition");
    case StateUploadMain:
        return tr("Upload main firmware");
    case StateCheckMain:
        return tr("Check main firmware");
    case StateExecuteMain:
        return tr("Execute firmware update");
    default:
        return tr("Unknown state: %1").arg(state);
    }
}

void DFUUpdater::setResponseTimeout(std::chrono::milliseconds timeout)
{
    m_responseTimer.setInterval(int(timeout.count()));
}

void DFUUpdater::startUpdate(const QString &address)
{
    m_targetAddress = bootloaderAddress(address);
    if (!isRunning())
        m_phase = Phase::Searching;
    qCDebug(lcDfu) << "looking for the bootloader at" << m_targetAddress;

    dropDiscovery();
    m_discovery.reset(backend()->createDeviceDiscovery());
    connect(m_discovery.get(), &BleDeviceDiscovery::deviceDiscovered, this, &DFUUpdater::onDeviceDiscovered);
    connect(m_discovery.get(), &BleDeviceDiscovery::finished, this, &DFUUpdater::onDeviceDiscoveryFinished);
    m_discovery->start();
}

void DFUUpdater::connectToDevice(const QBluetoothDeviceInfo &info)
{
    m_target = info;
    m_connectAttempt = 0;
    m_phase = Phase::Connecting;
    m_engine.beginTransfer();
    m_retryPause.stop();
    openLink();
}

void DFUUpdater::dropController()
{
    // A controller of an earlier attempt must neither keep the bootloader's
    // one link busy nor feed its signals into this attempt.
    if (m_controller) {
        m_controller->disconnect(this);
        m_controller->disconnectFromDevice();
        m_controller->deleteLater();
        m_controller = nullptr;
    }
    if (m_service) {
        m_service->disconnect(this);
        m_service->deleteLater();
        m_service = nullptr;
    }
}

void DFUUpdater::dropDiscovery()
{
    // The scan may be the one whose signal runs now.
    if (m_discovery) {
        m_discovery->disconnect(this);
        m_discovery->stop();
        m_discovery.release()->deleteLater();
    }
}

void DFUUpdater::openLink()
{
    dropController();
    m_controlPoint = BleCharacteristic();
    m_packet = BleCharacteristic();
    m_phase = Phase::Connecting;
    ++m_connectAttempt;
    qCDebug(lcDfu) << "connecting to" << m_target.address().toString() << "attempt" << m_connectAttempt;
    // The time-out runs on the clock of the backend that carries the link.
    m_responseTimer.setBackend(backend());
    m_retryPause.setBackend(backend());
    m_responseTimer.start();

    m_controller = backend()->createCentral(m_target, this);
    connect(m_controller, &BleController::serviceDiscovered, this, &DFUUpdater::onServiceDiscovered);
    connect(m_controller, &BleController::discoveryFinished, this, &DFUUpdater::onServiceDiscoveryFinished);
    BleController *controller = m_controller;
    connect(m_controller, &BleController::errorOccurred, this,
            [this, controller](QLowEnergyController::Error error) { onControllerError(controller, error); });
    connect(m_controller, &BleController::connected, this, &DFUUpdater::onControllerConnected);
    connect(m_controller, &BleController::disconnected, this,
            [this, controller] { onControllerDisconnected(controller); });
    m_controller->connectToDevice();
}

void DFUUpdater::connectionFailed(const QString &reason)
{
    if (!isRunning())
        return;
    qCWarning(lcDfu).noquote() << "connection attempt" << m_connectAttempt << "to the bootloader failed:" << reason;
    if (m_connectAttempt < kConnectAttempts) {
        dropController();
        m_responseTimer.stop();
        m_retryPause.start();
        return;
    }
    dropController();
    fail(tr("Connection to the bootloader failed during \"%1\" (%2 attempts): %3")
             .arg(stepText())
             .arg(m_connectAttempt)
             .arg(reason));
}

QString DFUUpdater::stepText() const
{
    return m_phase == Phase::Transferring ? stateText(m_engine.state()) : tr("Connect to the bootloader");
}

void DFUUpdater::reset()
{
    dropDiscovery();
    m_phase = Phase::Idle;
    m_targetAddress.clear();
    m_engine.reset();
    m_responseTimer.stop();
    m_retryPause.stop();
}

void DFUUpdater::setFirmware(std::unique_ptr<Firmware> firmware)
{
    // The package of a running transfer is what the bootloader checks each
    // object against: another one now would wreck the transfer.
    if (isRunning()) {
        qCWarning(lcDfu) << "a package handed over during a transfer is refused";
        return;
    }
    m_firmware = std::move(firmware);
    if (m_firmware)
        m_engine.setPackage(m_firmware->initData(), m_firmware->imageData());
    else
        m_engine.setPackage(QByteArray(), QByteArray());
}

// --- finding and connecting -------------------------------------------------

void DFUUpdater::onDeviceDiscovered(const QBluetoothDeviceInfo &info)
{
    // A report of the bootloader while its transfer runs (or waits to try
    // the link again) starts nothing new.
    if (!m_discovery || isRunning())
        return;
    if (info.address().toString() == m_targetAddress)
        connectToDevice(info);
}

void DFUUpdater::onDeviceDiscoveryFinished()
{
    qCDebug(lcDfu) << "Device Discovery Finished";
    // A scan that ends without the bootloader would otherwise leave the
    // update waiting for ever.
    if (m_phase != Phase::Searching)
        return;
    m_phase = Phase::Idle;
    dropDiscovery();
    const QString message = tr("The bootloader %1 was not found").arg(m_targetAddress);
    qCWarning(lcDfu).noquote() << message;
    emit error(message);
}

void DFUUpdater::onControllerConnected()
{
    qCDebug(lcDfu) << "Connected to device. Searching services...";
    m_controller->discoverServices();
}

void DFUUpdater::onServiceDiscovered(const QBluetoothUuid &newService)
{
    logServiceDiscovered(lcDfu, newService);
}

void DFUUpdater::onServiceDiscoveryFinished()
{
    BleService *service = m_controller->createServiceObject(serviceUuid(), this);
    if (!service) {
        qCWarning(lcDfu) << "DFU service not found";
        failNotInBootloader();
        return;
    }
    if (m_service) {
        m_service->disconnect(this);
        m_service->deleteLater();
    }
    m_service = service;
    connect(m_service, &BleService::stateChanged, this,
            [this, service](QLowEnergyService::ServiceState newState) { onDFUServiceStateChanged(service, newState); });
    connect(m_service, &BleService::characteristicChanged, this, &DFUUpdater::onCharacteristicChanged);
    connect(m_service, &BleService::characteristicRead, this, &DFUUpdater::onCharacteristicRead);
    connect(m_service, &BleService::characteristicWritten, this, &DFUUpdater::onCharacteristicWritten);
    // A request or packet the link cannot carry (a value beyond the link's
    // MTU, a refused write) would leave the transfer waiting for an answer
    // that never comes.
    connect(m_service, &BleService::errorOccurred, this, &DFUUpdater::onServiceError);
    m_service->discoverDetails();
}

void DFUUpdater::onServiceError(QLowEnergyService::ServiceError serviceError)
{
    qCWarning(lcDfu) << "DFU service error" << enumName(serviceError);
    if (serviceError == QLowEnergyService::CharacteristicWriteError
        || serviceError == QLowEnergyService::DescriptorWriteError)
        fail(tr("Writing to the bootloader failed: %1").arg(QLatin1String(enumName(serviceError))));
}

void DFUUpdater::onDFUServiceStateChanged(BleService *service, QLowEnergyService::ServiceState newState)
{
    qCDebug(lcDfu) << "DFU Service state changed" << enumName(newState);
    if (newState != QLowEnergyService::RemoteServiceDiscovered || service != m_service || !isRunning())
        return;
    qCDebug(lcDfu) << "DFU service discovered";

    m_controlPoint = m_service->characteristic(controlPointUuid());
    if (!m_controlPoint.isValid())
        qCWarning(lcDfu) << "Settings failed to get characteristic DFU_SECURE_CONTROL_POINT";
    m_packet = m_service->characteristic(packetUuid());
    if (!m_packet.isValid())
        qCWarning(lcDfu) << "Settings failed to get characteristic DFU_SECURE_PACKET";
    // A device running its application offers at most the buttonless DFU
    // characteristic here: nothing would ever answer the requests.
    if (!m_controlPoint.isValid() || !m_packet.isValid()) {
        failNotInBootloader();
        return;
    }
    m_phase = Phase::Transferring;

    const BleDescriptor notify = m_controlPoint.clientCharacteristicConfiguration();
    if (!notify.isValid())
        qCWarning(lcDfu) << "Settings failed to get notify descriptor for DFU_SECURE_CONTROL_POINT";
    m_service->writeDescriptor(notify, QByteArray::fromHex("0100"));

    m_engine.linkReady();
}

void DFUUpdater::failNotInBootloader()
{
    const QString device = m_controller->remoteAddress().toString();
    fail(tr("%1 is not in its bootloader: it offers no DFU control point and packet, so it cannot take firmware.")
             .arg(device),
         Phase::NotInBootloader);
    // The link to a running device is of no use to anyone.
    m_controller->disconnect(this);
    m_controller->disconnectFromDevice();
}

void DFUUpdater::onControllerError(BleController *controller, QLowEnergyController::Error error)
{
    qCWarning(lcDfu) << "Cannot connect to remote device." << enumName(error);
    qCWarning(lcDfu).noquote() << controller->errorString();
    if (controller != m_controller)
        return;
    // A link that could not be made is tried again; one that was lost ends
    // the transfer: nothing will answer on it.
    if (m_phase != Phase::Transferring)
        connectionFailed(controller->errorString());
    else
        fail(tr("Connection to the bootloader failed during \"%1\": %2").arg(stepText(), controller->errorString()));
}

void DFUUpdater::onControllerDisconnected(BleController *controller)
{
    qCDebug(lcDfu) << "LowEnergy controller disconnected";
    if (controller != m_controller)
        return;
    if (m_phase != Phase::Transferring)
        connectionFailed(tr("the link was lost"));
    else
        fail(tr("Connection to the bootloader lost during \"%1\"").arg(stepText()));
}

void DFUUpdater::onResponseTimeout()
{
    const QString seconds = QString::number(double(m_responseTimer.interval()) / 1000.0);
    if (m_phase != Phase::Transferring)
        connectionFailed(tr("no link within %1 s").arg(seconds));
    else
        fail(tr("No answer from the bootloader within %1 s during \"%2\"").arg(seconds, stepText()));
}

// --- notifications ----------------------------------------------------------

QString DFUUpdater::characteristicName(const BleCharacteristic &characteristic) const
{
    if (characteristic.isValid() && characteristic == m_controlPoint)
        return QStringLiteral("DFU_SECURE_CONTROL_POINT");
    if (characteristic.isValid() && characteristic == m_packet)
        return QStringLiteral("DFU_SECURE_PACKET");
    return characteristic.uuid().toString();
}

void DFUUpdater::onCharacteristicChanged(const BleCharacteristic &characteristic, const QByteArray &value)
{
    qCDebug(lcDfu).noquote() << "Characteristic changed" << characteristicName(characteristic) << hexBytes(value)
                             << "current state" << int(m_engine.state());
    if (!characteristic.isValid() || characteristic != m_controlPoint || !isRunning())
        return;
    m_responseTimer.start();
    m_engine.onResponse(value);
}

void DFUUpdater::onCharacteristicRead(const BleCharacteristic &characteristic, const QByteArray &value)
{
    qCDebug(lcDfu).noquote() << "Characteristic read" << characteristicName(characteristic) << hexBytes(value);
}

// Packets go without response, so only control point requests are confirmed
// here; the transfer moves on the bootloader's notifications alone.
void DFUUpdater::onCharacteristicWritten(const BleCharacteristic &characteristic, const QByteArray &value)
{
    qCDebug(lcDfu).noquote() << "Characteristic written" << characteristicName(characteristic) << hexBytes(value);
}

void DFUUpdater::fail(const QString &message, Phase end)
{
    if (!isRunning()) {
        qCDebug(lcDfu).noquote() << "after the transfer ended:" << message;
        return;
    }
    qCWarning(lcDfu).noquote() << message;
    m_phase = end;
    m_engine.stop();
    m_responseTimer.stop();
    emit error(message);
}

void DFUUpdater::transferFailed(const QString &message)
{
    fail(message);
}

void DFUUpdater::transferFinished()
{
    m_phase = Phase::Ended;
    m_responseTimer.stop();
    emit updateStatus(m_engine.state(), 100);
    emit finished();
}

void DFUUpdater::stepChanged(StateM state, uint32_t progress)
{
    emit updateStatus(state, progress);
}

// --- requests -----------------------------------------------------------------

void DFUUpdater::writeControlPoint(const QByteArray &request)
{
    if (!m_service)
        return;
    m_responseTimer.start();
    m_service->writeCharacteristic(m_controlPoint, request, QLowEnergyService::WriteWithResponse);
}

void DFUUpdater::writePacket(const QByteArray &packet)
{
    if (!m_service)
        return;
    m_responseTimer.start();
    m_service->writeCharacteristic(m_packet, packet, QLowEnergyService::WriteWithoutResponse);
}

int DFUUpdater::linkPayload() const
{
    // An MTU the platform does not report counts as the smallest; one
    // above what BLE allows cannot be true.
    const int mtu = qBound(BleController::kDefaultMtu, m_controller ? m_controller->mtu() : 0, kMaxAttMtu);
    return mtu - kAttWriteHeader;
}
