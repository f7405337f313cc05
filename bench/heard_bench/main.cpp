// heard_bench: what one report costs the heard-device filter of the Qt
// backend's scans when rotating private addresses are heard, each once,
// for a long time (a crowded pit lane over a racing day).
//
//   heard_bench [--addresses N] [--interval-ms MS] [--forget-ms MS]
//
// Prints the median and the worst time per report over batches of 1000
// reports, and how many addresses the filter still holds at the end.
#include "HeardDevices.h"

#include <QBluetoothAddress>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cost per report of the heard-device filter."));
    parser.addHelpOption();
    const QCommandLineOption addressesOption(QStringLiteral("addresses"), QStringLiteral("Addresses heard."),
                                             QStringLiteral("N"), QStringLiteral("50000"));
    const QCommandLineOption intervalOption(QStringLiteral("interval-ms"),
                                            QStringLiteral("Time between two reports."), QStringLiteral("MS"),
                                            QStringLiteral("10"));
    const QCommandLineOption forgetOption(QStringLiteral("forget-ms"),
                                          QStringLiteral("How long an address is remembered."), QStringLiteral("MS"),
                                          QString::number(HeardDevices::kForgetAfterMs));
    parser.addOptions({addressesOption, intervalOption, forgetOption});
    parser.process(app);
    const int addresses = parser.value(addressesOption).toInt();
    const qint64 intervalMs = parser.value(intervalOption).toLongLong();

    qint64 nowMs = 0;
    HeardDevices heard(parser.value(forgetOption).toLongLong(), [&nowMs] { return nowMs; });
    std::vector<double> batches;
    QElapsedTimer timer;
    timer.start();
    constexpr int kBatch = 1000;
    for (int i = 0; i < addresses; ++i) {
        QBluetoothDeviceInfo info(QBluetoothAddress(quint64(0xC00000000000) + quint64(i)), QStringLiteral("QVR"), 0);
        info.setRssi(-60);
        heard.take(info, false);
        nowMs += intervalMs;
        if ((i + 1) % kBatch == 0) {
            batches.push_back(double(timer.nsecsElapsed()) / kBatch / 1000.0);
            timer.restart();
        }
    }
    if (batches.empty())
        return 1;
    std::vector<double> sorted = batches;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%d addresses, one report every %lld ms: per report median %.2f us, worst batch %.2f us; "
                "%lld addresses held at the end\n",
                addresses, static_cast<long long>(intervalMs), sorted[sorted.size() / 2], sorted.back(),
                static_cast<long long>(heard.size()));
    return 0;
}
