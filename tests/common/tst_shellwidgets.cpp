// What both programs' main windows share: the window icon that comes only
// once the first window is on the screen.
#include "ShellWidgets.h"

#include <QApplication>
#include <QIcon>
#include <QWindow>
#include <QtTest>

class tst_ShellWidgets : public QObject
{
    Q_OBJECT
private slots:
    void init() { QApplication::setWindowIcon(QIcon()); }

    // Decoding every size waits until the window has been exposed; then the
    // application has the programs' icon, up to 512 px.
    void iconAfterTheFirstExposure()
    {
        QWidget window;
        window.show();
        shell::setApplicationIconWhenShown(&window);
        if (!window.windowHandle()->isExposed())
            QVERIFY(QApplication::windowIcon().isNull());
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().pixmap(512).size(), QSize(512, 512));
    }

    // An icon set for an earlier window (the viewer's association question)
    // is kept, not decoded again.
    void anEarlierIconStays()
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(pixmap));
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shell::setApplicationIconWhenShown(&window);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
    }
};

QTEST_MAIN(tst_ShellWidgets)
#include "tst_shellwidgets.moc"
