#pragma once

#include "AdvertisementSource.h"
#include "HeardDevices.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QObject>
#include <QVariantMap>

class BluezAdapterWatch;
class QBluetoothDeviceInfo;

// Advertisements from Qt Bluetooth's LE device discovery in continuous mode
// (BlueZ on Linux): one advertisement per report of a device heard (see
// HeardDevices). Lives and delivers on the thread that creates it, which
// must run an event loop. It stops by itself (and says so through its
// stopped handler) when the agent fails or ends, when bluetoothd's adapter
// is switched off, and when bluetoothd does not take up discovery again
// after it ended it.
class QtAdvertisementSource : public QObject, public AdvertisementSource
{
    Q_OBJECT

public:
    QtAdvertisementSource();
    ~QtAdvertisementSource() override;

    quint32 start(Handler handler) override;
    void stop() override;
    QString errorString() const override;

    // The advertisement a discovered or updated device info stands for.
    static Advertisement toAdvertisement(const QBluetoothDeviceInfo &info);

private:
    // The address, RSSI and manufacturer data of a device info.
    static Advertisement withoutName(const QBluetoothDeviceInfo &info);
    void onError(QBluetoothDeviceDiscoveryAgent::Error error);
    void onReport(QBluetoothDeviceInfo info, bool updated);
    void onAdapterChanged(const QString &path, const QVariantMap &changed);
    void stopBySystem(const QString &reason);

    QBluetoothDeviceDiscoveryAgent *m_agent;
    Handler m_handler;
    HeardDevices m_heard;
    QString m_errorString;
    bool m_starting = false;
    BluezAdapterWatch *m_adapters = nullptr;
};
