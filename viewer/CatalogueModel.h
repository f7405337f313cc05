#pragma once

#include "LogCatalogue.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

// The rows of the viewer's catalogue: one per log of the folder, with its
// session, user, settings set and creation time, and one "File corrupted" row
// per file that looks like a log but cannot be read. Nothing here touches a
// widget; a view shows it through `CatalogueSortModel`.
class CatalogueModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { SessionColumn, UserColumn, SettingsColumn, CreatedAtColumn, ColumnCount };
    // Column 0 keeps a log's path under Qt::UserRole (which opens and
    // describes logs) and a "File corrupted" row's path under this role.
    static constexpr int UnreadablePathRole = Qt::UserRole + 1;

    explicit CatalogueModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Lists what a scan or a changed file gave, appended at the end. A log
    // already listed keeps its row; a readable log replaces the "File
    // corrupted" row of its file; a file already listed as unreadable keeps
    // its one row. Returns the entries that got a row, in row order from
    // `firstNewRow()` on.
    QList<const CatalogueEntry *> addEntries(const QList<CatalogueEntry> &entries);
    int firstNewRow() const { return m_firstNewRow; }

    // Drops the rows of `paths`, logs and "File corrupted" rows alike.
    void removePaths(const QSet<QString> &paths);
    // Drops every row.
    void clear();

    // The session texts and the headings in the current language.
    void retranslate();

    // Paths of the logs listed with their metadata, and of the files listed
    // as "File corrupted".
    const QSet<QString> &logPaths() const { return m_logPaths; }
    const QSet<QString> &unreadablePaths() const { return m_unreadablePaths; }

    // True when row `left` sorts before row `right` in `column`: the session
    // of a log by its text up to the session number and then by that number
    // (session 9 before session 10), everything else by its text.
    bool lessThan(int left, int right, int column) const;

private:
    struct Row
    {
        CatalogueEntry entry;
        // The session text taken apart, once, when it is made: a sort
        // compares it many times.
        bool hasKey = false;
        QString prefix;
        QString number; // without leading zeros
    };
    static void takeApart(Row &row);
    static const QString &textOf(const Row &row, int column);

    QList<Row> m_rows;
    QSet<QString> m_logPaths;
    QSet<QString> m_unreadablePaths;
    int m_firstNewRow = 0;
};

// The catalogue in the order the user sorted it.
class CatalogueSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CatalogueSortModel(CatalogueModel *catalogue, QObject *parent = nullptr);

    // The rows are numbered in the order shown.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    CatalogueModel *m_catalogue;
};
