#pragma once

#include <functional>

class QBluetoothAddress;
class QObject;

// The ATT MTU that bluetoothd negotiated for its connection to device, as it
// shows it in the MTU property of the device's GATT characteristics
// (bluetoothd 5.62 and later), clamped to what BLE allows. Asks bluetoothd
// without waiting: done gets the MTU on context's thread once bluetoothd
// answered, 0 where nobody says (no bluetoothd on the system bus, an older
// one, no connection, or a build without QtDBus). Nothing is called once
// context is gone.
void requestBluezAttMtu(const QBluetoothAddress &device, QObject *context, std::function<void(int mtu)> done);

// An ATT MTU as BLE allows it: 23 to 517 bytes; 0 (unknown) stays 0.
int allowedAttMtu(int mtu);
