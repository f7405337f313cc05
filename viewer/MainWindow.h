#pragma once

#include "CatalogueModel.h"
#include "CatalogueScanner.h"
#include "Languages.h"
#include "LogFolderWatch.h"

#include <QMainWindow>
#include <QSet>
#include <QString>

#include <array>

namespace Ui {
class MainWindow;
}
class QCloseEvent;
class QComboBox;
struct LogFailure;
class PlotView;

// The viewer's only window: the "Browse" tab with the catalogue of the logs
// folder and the description of the selected log, and one tab per opened log.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const TranslatorList &translators, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens the log at `path` as a plot in a new current tab. A file that is
    // missing or whose plot cannot be built adds no tab: the user is told
    // which file and why, and false is returned.
    bool openLogInTab(const QString &path);

    // Opens what the command line names after the program: a log file in a
    // tab; an option the program does not know, or a path that is no log
    // file, is told in a sentence of its own.
    void openCommandLine(const QStringList &arguments);

    // True while the catalogue is still reading its folder.
    bool isScanning() const;

public slots:
    void openFile();
    void scanDirectory(QString directory);
    void rescanDirectory(QString directory);
    void processLogFile(QString baseDir, QString filename);
    void selectDirectory();
    void resizeColumnsToContents();
    void logSelected();
    void logOpened();
    void logDirectoryChanged(QString path);
    void closePlotTab(int idx);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLanguageMenu();
    void setLanguage(const QString &requested);

    // Lists what a scan or a changed file gave in the catalogue: one sizing
    // of the columns for all of them.
    void addEntries(const QList<CatalogueEntry> &entries);
    void scanFinished(const QStringList &vanished);
    QString tabTitle(const PlotView &view) const;
    // Tells the user why the log at `path` cannot be opened.
    void tellFailure(const QString &path, const LogFailure &failure);
    // Stops the scan and drops every row, and the description of the log
    // selected among them.
    void dropListing();
    // Lists the catalogue's folder from nothing: its rows may belong to a
    // folder that is gone.
    void relistFolder();

    // The columns take 3, 5, 5 and 3 parts of 21 of the table's width; the
    // session and time columns at least what their widest texts need, the
    // user and settings columns giving up what the table cannot show.
    void shareOutColumns();
    void columnResized();
    // The path of the selected log; of a "File corrupted" row too when its
    // role is given.
    QString selectedPath(int unreadableRole = -1) const;

    Ui::MainWindow *ui;
    LogFolderWatch m_folderWatch;
    TranslatorList m_translators;
    // The rows of the catalogue, and the same in the order the user sorted.
    CatalogueModel m_catalogue;
    CatalogueSortModel m_sorted;
    QComboBox *m_languageBox = nullptr;

    CatalogueScanner m_scanner;
    // The folder of the catalogue, as last scanned.
    QString m_folder;
    // A rescan asked for while another ran: the folder, empty for none.
    QString m_pendingRescan;

    // The columns follow the table's width until the user sizes one.
    bool m_columnsShared = false;
    bool m_sharingColumns = false;
    bool m_userSizedColumns = false;
    // Per column, the width its widest text in this folder needs (measured
    // for the session and time columns only).
    std::array<int, 4> m_wholeWidths{};
    // Plot views being built: their progress dialog keeps the program alive,
    // so a close of this window meanwhile ends the program once they return.
    int m_loadingLogs = 0;
    bool m_exitWhenLoaded = false;
};
