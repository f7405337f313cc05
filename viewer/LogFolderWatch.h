#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>
#include <utility>

// `folder` itself when it exists, else the nearest folder above it that
// does; empty when none does.
QString nearestExistingFolder(const QString &folder);

// Follows the logs folder of the catalogue while it is shown: changes inside
// it, files watched one by one (logs still being written), and the folder
// itself going away or coming back. The folder's own watch does not see the
// folder renamed, moved (into the trash, say) or carried off with a folder
// above it, so the watch also looks at the folder's identity (device and
// inode) about once a second, and watches the folder above it, which sees a
// rename of the folder at once. While the folder does not exist, the nearest
// folder above it that does is watched until it appears.
class LogFolderWatch : public QObject
{
    Q_OBJECT

public:
    // How often the folder's identity is looked at.
    static constexpr int kLookIntervalMs = 1000;

    explicit LogFolderWatch(QObject *parent = nullptr);

    // Watches `folder` from now on; files watched for the previous one are
    // let go. An empty folder stops all watching.
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // The folder watched in place of the logs folder while that does not
    // exist; empty while it does.
    QString watchedParent() const { return m_watchedParent; }

    // Watches a file of the folder until the folder changes.
    void watchFile(const QString &path);
    void forgetFiles();

    // Looks at the folder's identity now, as the periodic look does.
    void check();

signals:
    // Something changed inside the folder (`path` is the folder).
    void folderChanged(const QString &path);
    // A watched file changed, was replaced or removed.
    void fileChanged(const QString &path);
    // The folder went away, appeared, or another folder took its place:
    // nothing listed of it before is there any more.
    void folderReplaced();

private:
    using Identity = std::pair<quint64, quint64>;
    static std::optional<Identity> identityOf(const QString &path);
    void watchFolder();
    void directoryChanged(const QString &path);
    void unwatchDirectories();

    QFileSystemWatcher m_watcher;
    QTimer m_look;
    QString m_folder;
    QString m_watchedParent;
    std::optional<Identity> m_identity;
    QSet<QString> m_files;
};
