#include "CatalogueModel.h"

#include <QCoreApplication>
#include <QRegularExpression>

CatalogueModel::CatalogueModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int CatalogueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CatalogueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const QString &CatalogueModel::textOf(const Row &row, int column)
{
    switch (column) {
    case SessionColumn:
        return row.entry.row.session;
    case UserColumn:
        return row.entry.row.user;
    case SettingsColumn:
        return row.entry.row.settingsSet;
    default:
        return row.entry.row.createdAt;
    }
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return textOf(row, index.column());
    case Qt::UserRole:
        if (index.column() == SessionColumn && row.entry.readable)
            return row.entry.path;
        return {};
    case UnreadablePathRole:
        if (index.column() == SessionColumn && !row.entry.readable)
            return row.entry.path;
        return {};
    default:
        return {};
    }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The headings keep the window's context: they were its table's.
    switch (section) {
    case SessionColumn:
        return QCoreApplication::translate("MainWindow", "Session");
    case UserColumn:
        return QCoreApplication::translate("MainWindow", "User");
    case SettingsColumn:
        return QCoreApplication::translate("MainWindow", "Settings set");
    case CreatedAtColumn:
        return QCoreApplication::translate("MainWindow", "Created at");
    default:
        return {};
    }
}

Qt::ItemFlags CatalogueModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void CatalogueModel::takeApart(Row &row)
{
    static const QRegularExpression kSession(QStringLiteral("^(.*): (\\d+)"));
    row.hasKey = false;
    row.prefix.clear();
    row.number.clear();
    // A "File corrupted" row sorts by its text only.
    if (!row.entry.readable)
        return;
    const QRegularExpressionMatch match = kSession.match(row.entry.row.session);
    row.hasKey = match.hasMatch();
    if (row.hasKey) {
        row.prefix = match.captured(1);
        row.number = match.captured(2);
        while (row.number.size() > 1 && row.number.front() == QLatin1Char('0'))
            row.number.remove(0, 1);
    }
}

QList<const CatalogueEntry *> CatalogueModel::addEntries(const QList<CatalogueEntry> &entries)
{
    QList<const CatalogueEntry *> added;
    added.reserve(entries.size());
    QSet<QString> repaired;
    for (const CatalogueEntry &entry : entries) {
        if (m_logPaths.contains(entry.path))
            continue;
        if (!entry.readable) {
            if (m_unreadablePaths.contains(entry.path))
                continue;
            m_unreadablePaths.insert(entry.path);
        } else {
            if (m_unreadablePaths.remove(entry.path))
                repaired.insert(entry.path);
            m_logPaths.insert(entry.path);
        }
        added.append(&entry);
    }
    // The "File corrupted" rows of logs read now go; their paths are already
    // out of the unreadable list.
    removePaths(repaired);
    m_firstNewRow = int(m_rows.size());
    if (added.isEmpty())
        return added;
    beginInsertRows(QModelIndex(), m_firstNewRow, m_firstNewRow + int(added.size()) - 1);
    m_rows.reserve(m_rows.size() + added.size());
    for (const CatalogueEntry *entry : added) {
        Row row;
        row.entry = *entry;
        takeApart(row);
        m_rows.append(std::move(row));
    }
    endInsertRows();
    return added;
}

void CatalogueModel::removePaths(const QSet<QString> &paths)
{
    if (paths.isEmpty())
        return;
    // Runs of neighbouring rows go at once, from the end.
    for (int last = int(m_rows.size()) - 1; last >= 0; --last) {
        if (!paths.contains(m_rows.at(last).entry.path))
            continue;
        int first = last;
        while (first > 0 && paths.contains(m_rows.at(first - 1).entry.path))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        for (int row = first; row <= last; ++row) {
            const QString &path = m_rows.at(row).entry.path;
            if (m_rows.at(row).entry.readable)
                m_logPaths.remove(path);
            else
                m_unreadablePaths.remove(path);
        }
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void CatalogueModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_logPaths.clear();
    m_unreadablePaths.clear();
    endResetModel();
}

void CatalogueModel::retranslate()
{
    for (Row &row : m_rows) {
        if (row.entry.readable) {
            row.entry.row.session = sessionText(row.entry.row);
            takeApart(row);
        }
    }
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, SessionColumn), index(int(m_rows.size()) - 1, SessionColumn), {Qt::DisplayRole});
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool CatalogueModel::lessThan(int left, int right, int column) const
{
    const Row &a = m_rows.at(left);
    const Row &b = m_rows.at(right);
    if (column == SessionColumn && a.hasKey && b.hasKey) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (a.number != b.number)
            return a.number.size() != b.number.size() ? a.number.size() < b.number.size() : a.number < b.number;
    }
    return textOf(a, column) < textOf(b, column);
}

CatalogueSortModel::CatalogueSortModel(CatalogueModel *catalogue, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_catalogue(catalogue)
{
    setSourceModel(catalogue);
}

bool CatalogueSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return m_catalogue->lessThan(left.row(), right.row(), left.column());
}

QVariant CatalogueSortModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}
