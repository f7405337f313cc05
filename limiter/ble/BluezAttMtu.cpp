#include "BluezAttMtu.h"

#include "BleLogging.h"

#include <QBluetoothAddress>
#include <QObject>

#include <algorithm>

int allowedAttMtu(int mtu)
{
    constexpr int kSmallest = 23;
    constexpr int kLargest = 517;
    return mtu <= 0 ? 0 : std::clamp(mtu, kSmallest, kLargest);
}

#ifdef GW_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.bluez");
const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kCharacteristic = QStringLiteral("org.bluez.GattCharacteristic1");

// The MTU in a reply of GetManagedObjects: a{oa{sa{sv}}}, the device's
// object (a connected one where the address is known to several adapters)
// and the MTU of its characteristics.
int mtuIn(const QDBusMessage &reply, const QBluetoothAddress &device)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || !reply.arguments().constFirst().canConvert<QDBusArgument>()) {
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            qCWarning(lcBle) << "bluetoothd's objects unreadable:" << reply.errorMessage();
        return 0;
    }
    QString devicePath;
    QHash<QString, int> mtus;
    const QDBusArgument objects = reply.arguments().constFirst().value<QDBusArgument>();
    objects.beginMap();
    while (!objects.atEnd()) {
        objects.beginMapEntry();
        QDBusObjectPath path;
        objects >> path;
        objects.beginMap();
        while (!objects.atEnd()) {
            objects.beginMapEntry();
            QString interface;
            QVariantMap properties;
            objects >> interface >> properties;
            objects.endMapEntry();
            if (interface == kDevice && QBluetoothAddress(properties.value(QStringLiteral("Address")).toString()) == device
                && (devicePath.isEmpty() || properties.value(QStringLiteral("Connected")).toBool()))
                devicePath = path.path();
            else if (interface == kCharacteristic && properties.contains(QStringLiteral("MTU")))
                mtus.insert(path.path(), int(properties.value(QStringLiteral("MTU")).toUInt()));
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    if (devicePath.isEmpty())
        return 0;
    for (auto it = mtus.cbegin(); it != mtus.cend(); ++it) {
        if (it.key().startsWith(devicePath + QLatin1Char('/')))
            return allowedAttMtu(it.value());
    }
    return 0;
}

} // namespace

void requestBluezAttMtu(const QBluetoothAddress &device, QObject *context, std::function<void(int mtu)> done)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(context, [done = std::move(done)] { done(0); }, Qt::QueuedConnection);
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(kService, QStringLiteral("/"),
                                                     QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                     QStringLiteral("GetManagedObjects"))),
        context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, device, done = std::move(done)] {
                         watcher->deleteLater();
                         done(mtuIn(watcher->reply(), device));
                     });
}

#else

void requestBluezAttMtu(const QBluetoothAddress &, QObject *context, std::function<void(int mtu)> done)
{
    QMetaObject::invokeMethod(context, [done = std::move(done)] { done(0); }, Qt::QueuedConnection);
}

#endif
