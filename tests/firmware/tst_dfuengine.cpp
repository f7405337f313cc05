#include "DfuEngineRig.h"

#include <QtTest>

using namespace dfutest;

namespace {

QByteArray bytes(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * seed + i / 7);
    return data;
}

} // namespace

class TestDfuEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transfersWholePackage_data();
    void transfersWholePackage();
    void everyHostileAnswerEndsTheTransferOnce_data();
    void everyHostileAnswerEndsTheTransferOnce();
    void lastExecuteLostThenImageShorter();
};

void TestDfuEngine::initTestCase()
{
    // Hundreds of transfers: their step by step trace would drown a failure.
    QLoggingCategory::setFilterRules(QStringLiteral("firmware.dfu.debug=false"));
}

void TestDfuEngine::transfersWholePackage_data()
{
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<int>("payload");
    QTest::addColumn<uint32_t>("maximumSize");

    QTest::newRow("one packet") << 5 << 20 << 4096u;
    QTest::newRow("objects of 4096, MTU 23") << 9000 << 20 << 4096u;
    QTest::newRow("objects of 4096, MTU 247") << 9000 << 244 << 4096u;
    QTest::newRow("bootloader objects of 1000, odd packets") << 3333 << 61 << 1000u;
    QTest::newRow("exactly two objects") << 8192 << 128 << 4096u;
}

void TestDfuEngine::transfersWholePackage()
{
    QFETCH(int, imageSize);
    QFETCH(int, payload);
    QFETCH(uint32_t, maximumSize);

    Rig rig;
    rig.payload = payload;
    rig.bootloader.maximumSize = maximumSize;
    const QByteArray init = bytes(141, 3);
    const QByteArray image = bytes(imageSize, 11);
    rig.engine.setPackage(init, image);
    rig.engine.beginTransfer();
    rig.engine.linkReady();
    rig.run();

    QCOMPARE(rig.failures, QStringList());
    QCOMPARE(rig.finishes, 1);
    QCOMPARE(rig.bootloader.command, init);
    QCOMPARE(rig.bootloader.image, image);
    QCOMPARE(rig.bootloader.executed, imageSize);
    // No packet is longer than a write carries, and none of the image runs
    // past the end of its data object.
    const uint32_t object = qMin(maximumSize, dfu::kDataObjectSize);
    uint32_t at = 0;
    for (const QByteArray &packet : rig.packets) {
        QVERIFY(packet.size() <= payload);
        if (at >= uint32_t(init.size())) {
            QVERIFY(packet.size() <= int(dfu::kPacketSize));
            const uint32_t start = at - uint32_t(init.size());
            QCOMPARE(start / object, (start + uint32_t(packet.size()) - 1) / object);
        }
        at += uint32_t(packet.size());
    }
}

void TestDfuEngine::everyHostileAnswerEndsTheTransferOnce_data()
{
    QTest::addColumn<std::function<QByteArray(const QByteArray &)>>("change");

    using Change = std::function<QByteArray(const QByteArray &)>;
    QTest::newRow("empty") << Change([](const QByteArray &) { return QByteArray(); });
    QTest::newRow("one byte") << Change([](const QByteArray &) { return QByteArray(1, '\x60'); });
    QTest::newRow("header only") << Change([](const QByteArray &honest) { return honest.left(3); });
    QTest::newRow("cut by one") << Change([](const QByteArray &honest) { return honest.chopped(1); });
    QTest::newRow("another request's answer") << Change([](const QByteArray &honest) {
        QByteArray answer = honest;
        const bool execute = answer.at(1) == char(dfu::DfuOpcode::Execute);
        answer[1] = char(execute ? dfu::DfuOpcode::Select : dfu::DfuOpcode::Execute);
        return answer;
    });
    QTest::newRow("refused") << Change([](const QByteArray &honest) {
        QByteArray answer = honest;
        answer[2] = char(dfu::ResultOperationFailed);
        return answer;
    });
    QTest::newRow("CRC flipped") << Change([](const QByteArray &honest) {
        QByteArray answer = honest;
        if (answer.size() >= 11)
            answer[answer.size() - 1] = char(answer.at(answer.size() - 1) ^ 0x40);
        return answer;
    });
    QTest::newRow("offset far beyond") << Change([](const QByteArray &honest) {
        QByteArray answer = honest;
        if (answer.size() >= 11)
            answer.replace(answer.size() - 8, 4, le32(0xFFFFFFF0u));
        return answer;
    });
    QTest::newRow("maximum size 0") << Change([](const QByteArray &honest) {
        QByteArray answer = honest;
        if (answer.size() == 15)
            answer.replace(3, 4, le32(0));
        return answer;
    });
}

// Whatever answer comes at whatever point, the transfer ends exactly once,
// asks for nothing after its end, and a finish means the bootloader holds
// the image.
void TestDfuEngine::everyHostileAnswerEndsTheTransferOnce()
{
    QFETCH(std::function<QByteArray(const QByteArray &)>, change);

    const QByteArray init = bytes(45, 5);
    const QByteArray image = bytes(5000, 7);
    Rig honest;
    honest.payload = 128;
    honest.engine.setPackage(init, image);
    honest.engine.linkReady();
    honest.run();
    QCOMPARE(honest.finishes, 1);

    for (int position = 1; position <= honest.notifications; ++position) {
        Rig rig;
        rig.payload = 128;
        rig.hostile = [&](int n, const QByteArray &answer) { return n == position ? change(answer) : answer; };
        rig.engine.setPackage(init, image);
        rig.engine.beginTransfer();
        rig.engine.linkReady();
        rig.run();
        // Answers after the end change nothing.
        rig.engine.onResponse(Bootloader::header(dfu::DfuOpcode::Execute));
        rig.engine.onResponse(QByteArray());
        const QByteArray where = QByteArray::number(position);
        QVERIFY2(rig.finishes + rig.failures.size() == 1, where);
        QVERIFY2(rig.writesAfterEnd == 0, where);
        QVERIFY2(!rig.engine.isActive(), where);
        if (rig.finishes == 1)
            QVERIFY2(rig.bootloader.image == image, where);
    }
}

// The link drops while the last Execute is unanswered and the bootloader,
// restarted, lost the object it had not executed: the transfer resumed on
// the next link sends that object again instead of reporting success.
void TestDfuEngine::lastExecuteLostThenImageShorter()
{
    Rig rig;
    const QByteArray init = bytes(45, 5);
    const QByteArray image = bytes(6000, 9);
    rig.engine.setPackage(init, image);
    rig.engine.beginTransfer();
    rig.engine.linkReady();
    rig.run([&](const Rig::Write &write) {
        return !write.packet && write.value == dfu::executeRequest() && rig.bootloader.image.size() == image.size();
    });
    QVERIFY(!rig.ended());
    rig.engine.stop();
    rig.bootloader.restart();
    QCOMPARE(rig.bootloader.image.size(), 4096);

    rig.engine.beginTransfer();
    rig.engine.linkReady();
    rig.run();
    QCOMPARE(rig.failures, QStringList());
    QCOMPARE(rig.finishes, 1);
    QCOMPARE(rig.bootloader.image, image);
    QCOMPARE(rig.bootloader.executed, image.size());
}

QTEST_GUILESS_MAIN(TestDfuEngine)
#include "tst_dfuengine.moc"
