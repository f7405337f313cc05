#pragma once

#include "SimFaults.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class BluezService;
struct BluezRecord;

// The rules of bluetoothd 5.66 where a lenient stand-in would differ, each
// switchable by a test; the defaults are bluetoothd's (its durations may be
// shortened, as long as their order holds).
struct BluezRules {
    // Connect() is answered at link-up, before ServicesResolved; false: once
    // the services are resolved.
    bool connectAnsweredAtLinkUp = true;
    // Connect() on a device with a link succeeds at once (even while its
    // disconnect timer runs); false: org.bluez.Error.AlreadyConnected.
    bool connectWhenLinkedSucceeds = true;
    // How long Connect() to a device that does not answer waits before it
    // fails with "le-connection-abort-by-local" (the kernel's 20 s).
    int connectTimeoutMs = 20000;
    // How long the link stays after Disconnect() (bluetoothd's disconnect
    // timer, 2 s); StartNotify is refused meanwhile. 0: it ends at once.
    int disconnectTimerMs = 2000;
    // Disconnect() on a device without a link succeeds; false:
    // org.bluez.Error.NotConnected.
    bool disconnectWithoutLinkSucceeds = true;
    // RSSI is signalled for every report while a client has a discovery
    // filter, otherwise on a change of 8 dBm or more; false: on every change.
    bool rssiAsBluetoothd = true;
    // A device never connected is removed this long after it was last heard
    // (bluetoothd's TemporaryTimeout, 30 s). 0: kept.
    int temporaryTimeoutMs = 30000;
    // A client's discovery session ends when it leaves the bus.
    bool discoveryEndsWithClient = true;
};

// How one connection attempt fails (injected per attempt).
enum class BluezConnectFailure {
    Abort,  // org.bluez.Error.Failed "le-connection-abort-by-local" after a round trip
    Silent, // the device never answers: the same error after connectTimeoutMs
};
class QObject;
class QThread;
class SimRadio;

// BlueZ for tests: bluetoothd's D-Bus interface (org.bluez on the system
// bus) served from the simulated radio of sim/, so that the Qt Bluetooth
// backend runs as on a user's Linux desktop, against the same simulated
// devices the "sim" backend uses.
//
// The bus is a private dbus-daemon made this process' system bus
// (PrivateSystemBus); the machine's own bus is never touched. The service
// and the radio with its devices live on a thread of the stand-in's own:
// Qt Bluetooth makes some of its calls synchronously (GetManagedObjects when
// a discovery agent or a controller starts, property reads), so nothing the
// client's thread does may be needed to answer them. Touch the radio and
// its devices only inside run().
//
// What it serves, following bluetoothd 5.66:
//  - ObjectManager at /, the adapter hci0 (Adapter1: StartDiscovery and
//    StopDiscovery per client, SetDiscoveryFilter), and a Device1 for every
//    address heard while discovering, kept after the discovery (with its
//    RSSI dropped); RSSI and ManufacturerData are signalled only when they
//    change, Name only when a name was advertised, Alias falls back to the
//    address written with dashes;
//  - Connect and Disconnect through a central of the radio; Connected turns
//    true with the link (and Connect() is answered), ServicesResolved once
//    the services are discovered anew, and a lost link is Connected false;
//    Connect() on a linked device succeeds, a failed attempt is
//    "le-connection-abort-by-local" (at once, or after the connect time-out
//    for a device that does not answer), Disconnect() keeps the link for the
//    disconnect timer and succeeds without a link;
//  - devices never connected go when not heard for the temporary time-out;
//    the adapter can be switched off and on, unplugged and plugged in;
//    a client's discovery session ends when it leaves the bus;
//  - per service, characteristic and descriptor GattService1,
//    GattCharacteristic1 (ReadValue, whose value is also signalled as Value
//    before the answer; WriteValue with type "request" or "command";
//    StartNotify and StopNotify, whose sessions survive a lost link and
//    are registered again at link-up, their descriptors written once the
//    services are resolved; notifications and indications as Value changes; MTU
//    while connected) and GattDescriptor1 (writes of the client
//    characteristic configuration are not permitted).
// It does not model the radio itself (a link is the simulator's), pairing,
// or more than one adapter.
class BluezStandIn
{
public:
    // The bluetoothd version the stand-in stands for.
    static constexpr char kVersion[] = "5.66";

    BluezStandIn();
    ~BluezStandIn();
    BluezStandIn(const BluezStandIn &) = delete;
    BluezStandIn &operator=(const BluezStandIn &) = delete;

    // Starts the private system bus (once per process) and serves org.bluez
    // on it, with an empty radio on real time. False, with *reason, where it
    // cannot run (dbus-daemon missing).
    bool start(QString *reason = nullptr);
    bool isRunning() const { return m_service != nullptr; }

    // Runs function with the radio on the stand-in's thread and waits for it.
    void run(const std::function<void(SimRadio &radio)> &function);

    // bluetoothd's rules (see BluezRules); a change holds for what follows.
    BluezRules rules() const;
    void setRules(const BluezRules &rules);
    // The next connection attempts to device fail, one per entry, in order.
    void failConnects(const QBluetoothAddress &device, const QList<BluezConnectFailure> &failures);
    // The adapter switched off (links and discovery sessions end, discovery
    // and connections are refused) and on again.
    void setPowered(bool powered);
    // The adapter unplugged (its object and every device object go) and
    // plugged in again (powered, knowing no device).
    void setAdapterPresent(bool present);

    // Whether characteristics carry the MTU property (bluetoothd 5.62 and
    // later); without it the stand-in is an older bluetoothd. Default true.
    void setExposesMtu(bool exposes);
    // The MTU property shows this value instead of the link's (0: the link's).
    void setShownMtu(int mtu);
    // GetManagedObjects is answered this late while a device is connected.
    void setObjectsAnswerDelayMs(int milliseconds);

    // Every exchange that reached a simulated device, in order.
    QList<SimAttEvent> traffic() const;
    void clearTraffic();
    // The D-Bus signals that announced an advertisement of that device to
    // the clients: InterfacesAdded and PropertiesChanged with RSSI or
    // ManufacturerData.
    int advertisementSignals(const QBluetoothAddress &device) const;
    // How often a method of that name was called (on the object of that
    // device only, when one is given).
    int calls(const QString &member, const QBluetoothAddress &device = QBluetoothAddress()) const;
    // The object path of a device: bluetoothd's /org/bluez/hci0/dev_XX_XX...
    static QString devicePath(const QBluetoothAddress &device);

private:
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<BluezRecord> m_record;
    QObject *m_context = nullptr;    // lives on m_thread
    SimRadio *m_radio = nullptr;     // lives on m_thread
    BluezService *m_service = nullptr; // lives on m_thread
    QString m_connectionName;
};
