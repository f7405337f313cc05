#include "BluezAttMtu.h"

#include "BleLogging.h"
#include "BluezObjects.h"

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
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.bluez");
const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kCharacteristic = QStringLiteral("org.bluez.GattCharacteristic1");

// The MTU in a reply of GetManagedObjects: the device's object (a connected
// one where the address is known to several adapters) and the MTU of its
// characteristics.
int mtuIn(const QDBusMessage &reply, const QBluetoothAddress &device)
{
    QString devicePath;
    QHash<QString, int> mtus;
    const bool listed = forEachBluezInterface(reply, [&](const QString &path, const QString &interface,
                                                         const QVariantMap &properties) {
        if (interface == kDevice && QBluetoothAddress(properties.value(QStringLiteral("Address")).toString()) == device
            && (devicePath.isEmpty() || properties.value(QStringLiteral("Connected")).toBool()))
            devicePath = path;
        else if (interface == kCharacteristic && properties.contains(QStringLiteral("MTU")))
            mtus.insert(path, int(properties.value(QStringLiteral("MTU")).toUInt()));
    });
    if (!listed) {
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            qCWarning(lcBle) << "bluetoothd's objects unreadable:" << reply.errorMessage();
        return 0;
    }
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
