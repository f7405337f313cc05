#include "BluezObjects.h"

#ifdef GW_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>

namespace {
constexpr int kAnswerMs = 2000;
} // namespace

bool forEachBluezInterface(const QDBusMessage &reply,
                           const std::function<void(const QString &path, const QString &interface,
                                                    const QVariantMap &properties)> &visit)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || !reply.arguments().constFirst().canConvert<QDBusArgument>())
        return false;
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
            visit(path.path(), interface, properties);
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    return true;
}

QString bluezAdapterUnavailable()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return QStringLiteral("no system bus");
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                       QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                       QStringLiteral("GetManagedObjects")),
        QDBus::Block, kAnswerMs);
    int adapters = 0;
    int powered = 0;
    const bool listed = forEachBluezInterface(reply, [&](const QString &, const QString &interface,
                                                         const QVariantMap &properties) {
        if (interface != QLatin1String("org.bluez.Adapter1"))
            return;
        ++adapters;
        powered += properties.value(QStringLiteral("Powered")).toBool() ? 1 : 0;
    });
    if (!listed)
        return QStringLiteral("bluetoothd does not answer (%1)").arg(reply.errorMessage());
    if (adapters == 0)
        return QStringLiteral("no Bluetooth adapter");
    if (powered == 0)
        return QStringLiteral("Bluetooth adapter switched off");
    return QString();
}

#else

QString bluezAdapterUnavailable()
{
    return QString();
}

#endif
