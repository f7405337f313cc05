#include "CatalogueModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// A readable log whose session text is "<device><rest>".
CatalogueEntry logEntry(const QString &path, const QString &device, const QString &rest,
                        const QString &createdAt = QStringLiteral("2024/05/01 10:00:00"))
{
    CatalogueEntry entry;
    entry.path = path;
    entry.readable = true;
    entry.row.device = device;
    entry.row.rest = rest;
    entry.row.session = sessionText(entry.row);
    entry.row.user = QStringLiteral("Petr");
    entry.row.settingsSet = QStringLiteral("Race");
    entry.row.createdAt = createdAt;
    return entry;
}

CatalogueEntry corruptedEntry(const QString &path)
{
    CatalogueEntry entry;
    entry.path = path;
    entry.row.session = QStringLiteral("File corrupted");
    entry.row.user = QStringLiteral("sub/");
    entry.row.settingsSet = QFileInfo(path).fileName();
    return entry;
}

QStringList column(const QAbstractItemModel &model, int column, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data(role).toString();
    return texts;
}

} // namespace

class TestCatalogueModel : public QObject
{
    Q_OBJECT

private slots:
    // A log's path opens and describes it; a "File corrupted" row keeps its
    // path apart, so that it is never described as a log.
    void rowsCarryTheirTextsAndPaths()
    {
        CatalogueModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addEntries({logEntry("/l/a.verira", "Limiter1", ": 7"), corruptedEntry("/l/sub/b.verira")});

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(column(model, 0), QStringList({"Limiter1: 7", "File corrupted"}));
        QCOMPARE(column(model, 1), QStringList({"Petr", "sub/"}));
        QCOMPARE(column(model, 0, Qt::UserRole), QStringList({"/l/a.verira", QString()}));
        QCOMPARE(column(model, 0, CatalogueModel::UnreadablePathRole), QStringList({QString(), "/l/sub/b.verira"}));
        QCOMPARE(model.index(0, 1).data(Qt::UserRole), QVariant());
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Created at"));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    }

    // One row per file whatever the scans and changes deliver, and the
    // listed paths always those of the rows.
    void oneRowPerFile()
    {
        CatalogueModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addEntries({corruptedEntry("/l/a.verira"), logEntry("/l/b.verira", "L", ": 1")});
        // Listed again: a log keeps its row, an unreadable file its one row.
        QVERIFY(model.addEntries({corruptedEntry("/l/a.verira"), logEntry("/l/b.verira", "L", ": 2")}).isEmpty());
        QCOMPARE(column(model, 0), QStringList({"File corrupted", "L: 1"}));

        // A file read at last replaces its "File corrupted" row.
        const QList<const CatalogueEntry *> added = model.addEntries({logEntry("/l/a.verira", "L", ": 3")});
        QCOMPARE(added.size(), 1);
        QCOMPARE(model.firstNewRow(), 1);
        QCOMPARE(column(model, 0), QStringList({"L: 1", "L: 3"}));
        QCOMPARE(model.logPaths(), QSet<QString>({"/l/a.verira", "/l/b.verira"}));
        QVERIFY(model.unreadablePaths().isEmpty());

        model.addEntries({corruptedEntry("/l/c.verira"), logEntry("/l/d.verira", "L", ": 4")});
        model.removePaths({"/l/b.verira", "/l/a.verira", "/l/c.verira", "/l/unknown.verira"});
        QCOMPARE(column(model, 0), QStringList({"L: 4"}));
        QCOMPARE(model.logPaths(), QSet<QString>({"/l/d.verira"}));
        QVERIFY(model.unreadablePaths().isEmpty());

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.logPaths().isEmpty());
    }

    void sessionsSortByTheirNumber_data()
    {
        QTest::addColumn<QStringList>("rests");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("9 before 10") << QStringList({": 10", ": 9", ": 100"})
                                     << QStringList({"L: 9", "L: 10", "L: 100"});
        QTest::newRow("leading zeros") << QStringList({": 010", ": 9"}) << QStringList({"L: 9", "L: 010"});
        QTest::newRow("text after the number") << QStringList({": 10 (b)", ": 9 (a)"})
                                               << QStringList({"L: 9 (a)", "L: 10 (b)"});
        QTest::newRow("no number sorts as text") << QStringList({" x", ": 2", " a"})
                                                 << QStringList({"L a", "L x", "L: 2"});
    }

    void sessionsSortByTheirNumber()
    {
        QFETCH(QStringList, rests);
        QFETCH(QStringList, ascending);
        CatalogueModel model;
        CatalogueSortModel sorted(&model);
        QList<CatalogueEntry> entries;
        for (const QString &rest : rests)
            entries << logEntry("/l/" + rest + ".verira", "L", rest);
        model.addEntries(entries);
        sorted.sort(CatalogueModel::SessionColumn, Qt::AscendingOrder);
        QCOMPARE(column(sorted, 0), ascending);
        sorted.sort(CatalogueModel::SessionColumn, Qt::DescendingOrder);
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(column(sorted, 0), ascending);
    }

    // Rows listed later take their places in the user's sort, and a row
    // keeps its four texts together.
    void addedRowsFollowTheSort()
    {
        CatalogueModel model;
        CatalogueSortModel sorted(&model);
        QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        sorted.sort(CatalogueModel::CreatedAtColumn, Qt::DescendingOrder);
        model.addEntries({logEntry("/l/a", "L", ": 1", "2024/05/01 10:00:00"),
                          logEntry("/l/b", "L", ": 2", "2024/06/01 10:00:00")});
        model.addEntries({logEntry("/l/c", "L", ": 3", "2024/05/15 10:00:00")});
        QCOMPARE(column(sorted, 0), QStringList({"L: 2", "L: 3", "L: 1"}));
        QCOMPARE(column(sorted, 0, Qt::UserRole), QStringList({"/l/b", "/l/c", "/l/a"}));
        // Rows are numbered as shown, not as listed.
        QCOMPARE(sorted.headerData(0, Qt::Vertical).toInt(), 1);
        QCOMPARE(sorted.headerData(2, Qt::Vertical).toInt(), 3);
        model.removePaths({"/l/c"});
        QCOMPARE(column(sorted, 3), QStringList({"2024/06/01 10:00:00", "2024/05/01 10:00:00"}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueModel)
#include "tst_cataloguemodel.moc"
