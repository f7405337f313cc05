#pragma once

#include <QString>

#ifdef GW_HAVE_QTDBUS
#include <QDBusMessage>
#include <QVariantMap>

#include <functional>

// Walks bluetoothd's answer to GetManagedObjects (a{oa{sa{sv}}}): each
// interface of each object, with its properties. False when the answer is
// none (an error, or not the list).
bool forEachBluezInterface(const QDBusMessage &reply,
                           const std::function<void(const QString &path, const QString &interface,
                                                    const QVariantMap &properties)> &visit);
#endif

// Why no Bluetooth adapter can scan (no bluetoothd on the system bus, no
// adapter, every adapter switched off); empty when one is powered or
// nobody can tell. Asks bluetoothd and waits for its answer: only for a
// thread other than the GUI thread (the scanner's).
QString bluezAdapterUnavailable();
