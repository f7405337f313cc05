// dfu_recovery_bench: the recovery dialog open while many devices advertise,
// as in a crowded pit lane. The devices live on a simulated radio on real
// time; the dialog scans them as it does on opening. Prints how long until every device is listed, the longest the
// GUI thread stood still meanwhile and afterwards, how many stalls passed
// 100 ms, and how wide the name column became.
//
//   dfu_recovery_bench [--devices N] [--interval-ms MS] [--seconds S]
//                      [--hostile-names] [--shot FILE]
//
// --hostile-names gives every device a name of 240 characters with a
// newline, an escape and a right-to-left override in it.
// Goal: 3000 devices advertising, no stall over 100 ms.
#include "BleBackend.h"
#include "FirmwareRecoveryDialog.h"
#include "SimBackend.h"
#include "SimPeripheral.h"
#include "SimRadio.h"
#include "StallMeter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The radio with its devices, on real time. It runs on the GUI thread, as
// the reports of Qt's scan of bluetoothd do (D-Bus signals read by the GUI
// thread), so its cost is part of the figures.
std::unique_ptr<SimRadio> makeAir(int devices, int intervalMs, bool hostileNames)
{
    auto radio = std::make_unique<SimRadio>(SimClock::Mode::RealTime, 11);
    for (int i = 0; i < devices; ++i) {
        QString name = QStringLiteral("DfuTarg-%1").arg(i, 4, 10, QLatin1Char('0'));
        if (hostileNames)
            name += QStringLiteral("\n\x1b[31m\u202E") + QString(220, QLatin1Char('W'));
        auto device = std::make_shared<SimPeripheral>(QBluetoothAddress(quint64(0xC0DE00000000ull + quint64(i))), name);
        device->setAdvertisingIntervalMs(qMax(1, intervalMs - 5));
        device->setRssi(qint16(-40 - i % 50));
        radio->addPeripheral(device);
    }
    return radio;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption devicesOption(QStringLiteral("devices"), QStringLiteral("devices advertising"),
                                           QStringLiteral("N"), QStringLiteral("3000"));
    const QCommandLineOption intervalOption(QStringLiteral("interval-ms"), QStringLiteral("advertising interval"),
                                            QStringLiteral("MS"), QStringLiteral("100"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("time to watch after the list "
                                                                                      "is complete"),
                                           QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption hostileOption(QStringLiteral("hostile-names"), QStringLiteral("long names with control "
                                                                                            "characters"));
    const QCommandLineOption shotOption(QStringLiteral("shot"), QStringLiteral("save a picture of the dialog at the "
                                                                                "end"),
                                        QStringLiteral("FILE"));
    parser.addOptions({devicesOption, intervalOption, secondsOption, hostileOption, shotOption});
    parser.process(app);
    const int devices = parser.value(devicesOption).toInt();
    const int intervalMs = parser.value(intervalOption).toInt();
    const int seconds = parser.value(secondsOption).toInt();

    const std::unique_ptr<SimRadio> air = makeAir(devices, intervalMs, parser.isSet(hostileOption));
    SimBackend backend(air.get());
    BleBackend::setInstance(&backend);
    int result = 0;
    {
        StallMeter meter(100);
        QElapsedTimer clock;
        clock.start();
        FirmwareRecoveryDialog dialog;
        dialog.show();
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("lwDevices"));

        QEventLoop loop;
        qint64 listedAt = -1;
        qint64 stallWhileListing = 0;
        int stallsWhileListing = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.elapsed();
            if (listedAt < 0 && table->rowCount() >= devices) {
                listedAt = now;
                stallWhileListing = meter.longest();
                stallsWhileListing = meter.overThreshold();
                meter.restart();
            }
            if ((listedAt >= 0 && now - listedAt >= seconds * 1000) || now > 600000)
                loop.quit();
        });
        poll.start(10);
        loop.exec();

        std::printf("devices: %d advertising every %d ms%s\n", devices, intervalMs,
                    parser.isSet(hostileOption) ? ", hostile names" : "");
        std::printf("listed: %d rows after %lld ms\n", table->rowCount(), listedAt);
        std::printf("while listing: longest GUI stall %lld ms, %d stalls over 100 ms\n", stallWhileListing,
                    stallsWhileListing);
        std::printf("then %d s: longest GUI stall %lld ms, %d stalls over 100 ms\n", seconds, meter.longest(),
                    meter.overThreshold());
        std::printf("name column: %d px\n", table->horizontalHeader()->sectionSize(0));
        if (parser.isSet(shotOption))
            dialog.grab().save(parser.value(shotOption));
        result = listedAt < 0 ? 1 : 0;
    }
    BleBackend::setInstance(nullptr);
    return result;
}
