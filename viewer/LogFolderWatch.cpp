#include "LogFolderWatch.h"

#include "ViewerDiagnostics.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

QString nearestExistingFolder(const QString &folder)
{
    QString candidate = QFileInfo(folder).absoluteFilePath();
    while (!candidate.isEmpty() && !QFileInfo(candidate).isDir()) {
        const QString parent = QFileInfo(candidate).absolutePath();
        if (parent == candidate)
            return {};
        candidate = parent;
    }
    return candidate;
}

LogFolderWatch::LogFolderWatch(QObject *parent)
    : QObject(parent)
{
    m_look.setInterval(kLookIntervalMs);
    connect(&m_look, &QTimer::timeout, this, &LogFolderWatch::check);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LogFolderWatch::directoryChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        // The watcher lets go of a file that was deleted or replaced.
        if (!m_watcher.files().contains(path))
            m_files.remove(path);
        emit fileChanged(path);
    });
}

std::optional<LogFolderWatch::Identity> LogFolderWatch::identityOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return Identity{quint64(info.st_dev), quint64(info.st_ino)};
#else
    const QFileInfo info(path);
    if (!info.isDir())
        return std::nullopt;
    return Identity{quint64(info.birthTime().toMSecsSinceEpoch()), 0};
#endif
}

void LogFolderWatch::unwatchDirectories()
{
    const QStringList watched = m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void LogFolderWatch::forgetFiles()
{
    if (!m_files.isEmpty())
        m_watcher.removePaths(QStringList(m_files.cbegin(), m_files.cend()));
    m_files.clear();
}

void LogFolderWatch::setFolder(const QString &folder)
{
    unwatchDirectories();
    forgetFiles();
    m_watchedParent.clear();
    m_folder = folder;
    m_identity.reset();
    if (m_folder.isEmpty()) {
        m_look.stop();
        return;
    }
    m_identity = identityOf(m_folder);
    watchFolder();
    m_look.start();
}

void LogFolderWatch::watchFolder()
{
    // A folder may appear between the look and the watch: look again until
    // the watched one is the nearest that exists (one step per folder level).
    for (int level = 0; level < 256; ++level) {
        const bool exists = QFileInfo(m_folder).isDir();
        const QString wanted = exists ? m_folder : nearestExistingFolder(m_folder);
        QStringList paths;
        if (!wanted.isEmpty())
            paths << wanted;
        // The folder above sees the folder renamed or moved away.
        const QString above = exists ? QFileInfo(QFileInfo(m_folder).absolutePath()).absoluteFilePath() : QString();
        if (exists && above != QFileInfo(m_folder).absoluteFilePath())
            paths << above;
        const QStringList watched = m_watcher.directories();
        if (QSet<QString>(watched.cbegin(), watched.cend()) == QSet<QString>(paths.cbegin(), paths.cend()))
            return;
        unwatchDirectories();
        m_watchedParent = exists ? QString() : wanted;
        if (paths.isEmpty())
            return;
        const QStringList failed = m_watcher.addPaths(paths);
        if (!failed.isEmpty()) {
            qCWarning(lcViewer) << "Cannot watch" << failed;
            return;
        }
        qCDebug(lcViewer) << "Watching" << paths << "for" << m_folder;
    }
}

void LogFolderWatch::check()
{
    if (m_folder.isEmpty())
        return;
    const std::optional<Identity> now = identityOf(m_folder);
    if (now == m_identity) {
        watchFolder(); // a folder above it may have appeared meanwhile
        return;
    }
    qCDebug(lcViewer) << "Logs folder" << m_folder << (now ? "replaced" : "gone");
    m_identity = now;
    // The old folder's watch follows it wherever it went: watched anew.
    unwatchDirectories();
    forgetFiles();
    watchFolder();
    emit folderReplaced();
}

void LogFolderWatch::directoryChanged(const QString &path)
{
    if (path == m_folder && identityOf(m_folder) == m_identity && m_identity) {
        emit folderChanged(path);
        return;
    }
    // The folder above it, or the folder itself gone or moved.
    check();
}

void LogFolderWatch::watchFile(const QString &path)
{
    if (m_files.contains(path))
        return;
    if (m_watcher.addPath(path))
        m_files.insert(path);
}
