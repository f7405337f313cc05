// The terminal page against a simulated limiter.
#include "EditorInput.h"
#include "LimiterTerminal.h"
#include "PageRig.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

namespace {

// A limiter whose terminal answers "dump" with `kDumpBytes` bytes of
// numbered lines, as a device that keeps writing does.
class ChattyLimiter : public SimLimiter
{
public:
    static constexpr int kDumpBytes = 10 * 1024 * 1024;

    using SimLimiter::SimLimiter;

    static QByteArray line(int n) { return QByteArray::number(n).rightJustified(7, '0') + " U=16.20V I=3.10A"; }

    QByteArray terminalReply(const QByteArray &command) override
    {
        if (command != "dump")
            return SimLimiter::terminalReply(command);
        QByteArray text;
        text.reserve(kDumpBytes + 64);
        for (lastLine = 0; text.size() < kDumpBytes; ++lastLine)
            text += line(lastLine) + "\r\n";
        --lastLine;
        return text;
    }

    int lastLine = -1;
};

} // namespace

class tst_LimiterTerminal : public QObject
{
    Q_OBJECT
private slots:
    void commandsGoAsTypedAndAnswersAppear_data();
    void commandsGoAsTypedAndAnswersAppear();
    void chunksAreParagraphsAndBadBytesAreReplaced();
    void endlessOutputKeepsTheNewestLines();

private:
    static QList<QByteArray> terminalWrites(const PageRig &rig)
    {
        return rig.written(DeviceProtocol::terminalServiceUuid(), DeviceProtocol::kNusRxId);
    }
};

void tst_LimiterTerminal::commandsGoAsTypedAndAnswersAppear_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("ascii, Send") << QStringLiteral("version") << false;
    QTest::newRow("ascii, Return") << QStringLiteral("help") << true;
    QTest::newRow("non-ascii") << QStringLiteral("Grüße 速度") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_LimiterTerminal::commandsGoAsTypedAndAnswersAppear()
{
    QFETCH(QString, command);
    QFETCH(bool, byReturn);
    PageRig rig;
    LimiterTerminal page;
    page.setDevice(rig.device);
    QSignalSpy ready(rig.device.get(), &LimiterDevice::loggerServiceDiscovered);
    rig.device->connectToDevice();
    QTRY_VERIFY(ready.count());
    QSignalSpy received(rig.device.get(), &LimiterDevice::terminalDataReceived);

    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("leCommand"));
    auto *console = page.findChild<QPlainTextEdit *>(QStringLiteral("ptConsole"));
    typeText(edit, command);
    if (byReturn)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pbSend")), Qt::LeftButton);

    QCOMPARE(edit->text(), QString());
    QCOMPARE(console->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral(" > %1").arg(command));
    QTRY_COMPARE(terminalWrites(rig), QList<QByteArray>{command.toUtf8()});
    if (!command.isEmpty()) {
        // Whatever the device answers is shown after the echo.
        QTRY_VERIFY(received.count() > 0);
        const QString answer = QString::fromUtf8(received.first().first().toByteArray()).trimmed();
        QTRY_VERIFY(console->blockCount() > 1);
        QCOMPARE(console->document()->findBlockByNumber(1).text(), answer);
    }
}

void tst_LimiterTerminal::chunksAreParagraphsAndBadBytesAreReplaced()
{
    PageRig rig;
    LimiterTerminal page;
    page.setDevice(rig.device);
    auto *console = page.findChild<QPlainTextEdit *>(QStringLiteral("ptConsole"));
    emit rig.device->terminalDataReceived(QByteArray("U=16.2V "));
    emit rig.device->terminalDataReceived(QByteArray("I=3\xff\xfe"
                                                     "A"));
    QCOMPARE(console->blockCount(), 2);
    QCOMPARE(console->document()->findBlockByNumber(0).text(), QStringLiteral("U=16.2V "));
    QCOMPARE(console->document()->findBlockByNumber(1).text(), QStringLiteral("I=3\uFFFD\uFFFDA"));
}

// A device that keeps writing costs the console no more than its newest
// lines.
void tst_LimiterTerminal::endlessOutputKeepsTheNewestLines()
{
    SimRig rig;
    auto sim = std::make_shared<ChattyLimiter>(SimLimiter::Kind::Limiter, SimRig::kLimiterAddress,
                                               SimRig::kLimiterName);
    rig.radio.addPeripheral(sim);
    std::shared_ptr<LimiterDevice> device = rig.client(*sim);
    LimiterTerminal page;
    page.setDevice(device);
    QVERIFY(SimRig::connectAndSetUp(*device));
    QSignalSpy received(device.get(), &LimiterDevice::terminalDataReceived);

    auto *console = page.findChild<QPlainTextEdit *>(QStringLiteral("ptConsole"));
    typeText(page.findChild<QLineEdit *>(QStringLiteral("leCommand")), QStringLiteral("dump"));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pbSend")), Qt::LeftButton);
    // The newest line is among the last blocks (the text ends with a line
    // break).
    const auto showsNewestLine = [&] {
        if (sim->lastLine < 0)
            return false;
        const QString newest = QString::fromLatin1(ChattyLimiter::line(sim->lastLine));
        QTextBlock block = console->document()->lastBlock();
        for (int i = 0; i < 3 && block.isValid(); ++i, block = block.previous()) {
            if (block.text().startsWith(newest))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(showsNewestLine(), 300000);
    QVERIFY(received.count() > 10000);

    // The newest lines, up to the bound; the command and the oldest lines
    // are gone.
    QVERIFY2(console->blockCount() <= LimiterTerminal::kMaximumLines, qPrintable(QString::number(console->blockCount())));
    QVERIFY(console->blockCount() > LimiterTerminal::kMaximumLines / 2);
    QVERIFY(!console->document()->firstBlock().text().startsWith(QStringLiteral(" > dump")));
    QVERIFY(console->document()->characterCount() < 2 * 1024 * 1024);
}

QTEST_MAIN(tst_LimiterTerminal)
#include "tst_limiterterminal.moc"
