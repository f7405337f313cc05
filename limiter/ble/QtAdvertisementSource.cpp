#include "QtAdvertisementSource.h"

#include "BluezObjects.h"
#include "DiscoveryLogging.h"

#include <QBluetoothDeviceInfo>
#include <QTimer>

#ifdef GW_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

// bluetoothd's adapters as the source needs them: Qt's BlueZ agent goes on
// "scanning" when the adapter is switched off (and asks again for a
// discovery that bluetoothd refuses, unheard), so the source watches the
// adapters' Powered and Discovering itself.
class BluezAdapterWatch : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QString &path, const QVariantMap &changed)>;
    BluezAdapterWatch(QObject *parent, Handler handler) : QObject(parent), m_handler(std::move(handler))
    {
        // Only the adapters' changes: the bus filters out the devices' (one
        // per advertisement heard).
        QDBusConnection::systemBus().connect(QStringLiteral("org.bluez"), QString(),
                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("PropertiesChanged"),
                                             QStringList{QStringLiteral("org.bluez.Adapter1")}, QString(), this,
                                             SLOT(onPropertiesChanged(QDBusMessage)));
    }
    // Asks whether the adapter discovers; answer(discovering) once it says.
    void askDiscovering(const QString &path, std::function<void(bool)> answer)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), path,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get.setArguments({QStringLiteral("org.bluez.Adapter1"), QStringLiteral("Discovering")});
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, answer = std::move(answer)] {
            watcher->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *watcher;
            answer(!reply.isError() && reply.value().variant().toBool());
        });
    }

private slots:
    void onPropertiesChanged(const QDBusMessage &message)
    {
        const QVariantList arguments = message.arguments();
        if (arguments.value(0).toString() != QLatin1String("org.bluez.Adapter1"))
            return;
        m_handler(message.path(), qdbus_cast<QVariantMap>(arguments.value(1)));
    }

private:
    Handler m_handler;
};
#endif

namespace {
// How long Qt's agent has to get discovery going again once bluetoothd
// ended it, before the source takes it as refused.
constexpr int kDiscoveryRestartMs = 1500;
} // namespace

QtAdvertisementSource::QtAdvertisementSource()
    : m_agent(new QBluetoothDeviceDiscoveryAgent(this))
{
    // 0: scan until stopped.
    m_agent->setLowEnergyDiscoveryTimeout(0);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            [this](const QBluetoothDeviceInfo &info) { onReport(info, false); });
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            [this](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields) { onReport(info, true); });
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &QtAdvertisementSource::onError);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this,
            [this] { stopBySystem(QStringLiteral("Bluetooth LE scan ended by the system")); });
#ifdef GW_HAVE_QTDBUS
    m_adapters = new BluezAdapterWatch(this, [this](const QString &path, const QVariantMap &changed) {
        onAdapterChanged(path, changed);
    });
#endif
}

QtAdvertisementSource::~QtAdvertisementSource()
{
    stop();
}

quint32 QtAdvertisementSource::start(Handler handler)
{
    m_handler = std::move(handler);
    m_heard.clear();
    m_errorString.clear();
    // Qt's agent warns of every start without an adapter; the scanner
    // tries again while there is none, and says so once itself.
    const QString unavailable = bluezAdapterUnavailable();
    if (!unavailable.isEmpty()) {
        m_handler = nullptr;
        m_errorString = unavailable;
        return kFailure | quint32(QBluetoothDeviceDiscoveryAgent::PoweredOffError);
    }
    m_starting = true;
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    m_starting = false;
    if (m_agent->isActive())
        return kStarted;
    m_handler = nullptr;
    if (m_errorString.isEmpty())
        m_errorString = m_agent->errorString();
    return kFailure | quint32(m_agent->error());
}

void QtAdvertisementSource::stop()
{
    m_handler = nullptr;
    if (m_agent->isActive())
        m_agent->stop();
}

QString QtAdvertisementSource::errorString() const
{
    return m_errorString;
}

void QtAdvertisementSource::onError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    m_errorString = m_agent->errorString();
    // A failure during start() is reported by start() itself.
    if (!m_starting && m_handler) {
        qCDebug(lcScanner) << "Bluetooth LE scan failed:" << error;
        stopBySystem(QStringLiteral("Bluetooth LE scan failed: %1").arg(m_errorString));
    }
}

void QtAdvertisementSource::stopBySystem(const QString &reason)
{
    if (!m_handler)
        return;
    m_errorString = reason;
    m_handler = nullptr;
    if (m_agent->isActive())
        m_agent->stop();
    reportStopped();
}

void QtAdvertisementSource::onAdapterChanged(const QString &path, const QVariantMap &changed)
{
#ifdef GW_HAVE_QTDBUS
    if (!m_handler)
        return;
    if (changed.contains(QStringLiteral("Powered")) && !changed.value(QStringLiteral("Powered")).toBool()) {
        stopBySystem(QStringLiteral("Bluetooth adapter %1 is switched off").arg(path));
        return;
    }
    if (!changed.contains(QStringLiteral("Discovering")) || changed.value(QStringLiteral("Discovering")).toBool())
        return;
    // bluetoothd ended the discovery; Qt asks for it again and takes no
    // answer. Still not discovering a while later: refused.
    QTimer::singleShot(kDiscoveryRestartMs, this, [this, path] {
        if (!m_handler)
            return;
        m_adapters->askDiscovering(path, [this, path](bool discovering) {
            if (!discovering)
                stopBySystem(QStringLiteral("Bluetooth adapter %1 does not discover").arg(path));
        });
    });
#else
    Q_UNUSED(path);
    Q_UNUSED(changed);
#endif
}

void QtAdvertisementSource::onReport(QBluetoothDeviceInfo info, bool updated)
{
    if (!m_handler || m_heard.take(info, updated) == HeardDevices::Report::None)
        return;
    // take() already put the name the device sent in.
    Advertisement advertisement = withoutName(info);
    advertisement.localName = info.name();
    m_handler(advertisement);
}

Advertisement QtAdvertisementSource::toAdvertisement(const QBluetoothDeviceInfo &info)
{
    Advertisement advertisement = withoutName(info);
    advertisement.localName = HeardDevices::advertisedName(info);
    return advertisement;
}

Advertisement QtAdvertisementSource::withoutName(const QBluetoothDeviceInfo &info)
{
    Advertisement advertisement;
    advertisement.address = info.address().toUInt64();
    advertisement.rssi = info.rssi();
    const QMultiHash<quint16, QByteArray> entries = info.manufacturerData();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        advertisement.manufacturerData.append({it.key(), it.value()});
    return advertisement;
}

#ifdef GW_HAVE_QTDBUS
#include "QtAdvertisementSource.moc"
#endif
