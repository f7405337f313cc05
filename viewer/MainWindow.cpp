#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "LogCatalogue.h"
#include "LogFailure.h"
#include "ViewerDiagnostics.h"
#include "ViewerMemory.h"

#include "PlotView.h"
#include "ShellWidgets.h"

#include <nlohmann/json.hpp>

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTimer>

#include <array>

namespace {

constexpr int kColumnCount = CatalogueModel::ColumnCount;
constexpr int kCreatedAtColumn = CatalogueModel::CreatedAtColumn;
// The least width of a description field in the viewer: a creation time whole.
constexpr int kDescriptionFieldWidth = 160;
// The catalogue's sort in the program's own settings.
constexpr char kSortColumnKey[] = "catalogue_sort_column";
constexpr char kSortOrderKey[] = "catalogue_sort_order";
// The columns whose texts are never cut while the table is shared out: the
// session title and the time it was logged.
constexpr int kWholeColumns[] = {0, 3};

} // namespace

MainWindow::MainWindow(const TranslatorList &translators, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_translators(translators)
    , m_sorted(&m_catalogue)
{
    ui->setupUi(this);
    ui->lwLogs->setModel(&m_sorted);
    buildLanguageMenu();

    {
        QSettings settings;
        restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
        restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);
    }

    setWindowTitle(QStringLiteral("%1  v %2 (%3) [%4]")
                       .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                            QString::fromLatin1(__DATE__).simplified(), QCoreApplication::organizationName()));

    // Only plot tabs can be closed.
    QTabBar *tabs = ui->plots->tabBar();
    for (auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
        if (QWidget *button = tabs->tabButton(0, side)) {
            tabs->setTabButton(0, side, nullptr);
            button->deleteLater();
        }
    }

    ui->pbOpenFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->pbRefreshFolder->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // The scan shares the columns out before it lists anything: sizing them
    // to their contents would measure every row again for each row added.
    ui->lwLogs->installEventFilter(this);
    // The rows shown beside a scroll bar or not: the room for the columns.
    ui->lwLogs->viewport()->installEventFilter(this);
    connect(ui->lwLogs->horizontalHeader(), &QHeaderView::sectionResized, this, &MainWindow::columnResized);

    // The description gives the catalogue room: its fields' widths are the
    // device program's, wider than the viewer's 300 pixels would hold, and
    // the map button needs no more than its mark.
    for (QLineEdit *field : ui->logDescription->findChildren<QLineEdit *>())
        field->setMinimumWidth(std::min(field->minimumWidth(), kDescriptionFieldWidth));
    if (auto *map = ui->logDescription->findChild<QPushButton *>(QStringLiteral("pbOpenMap")))
        map->setMaximumWidth(map->sizeHint().height() * 2);
    ui->splitter->setSizes({width() - 300, 300});
    ui->splitter->setStretchFactor(0, 666);

    connect(ui->pbOpenFolder, &QPushButton::clicked, this, &MainWindow::selectDirectory);
    const auto refreshFolder = [this] { scanDirectory(QDir::fromNativeSeparators(ui->leCurrentFolder->text())); };
    connect(ui->pbRefreshFolder, &QPushButton::clicked, this, refreshFolder);
    connect(ui->leCurrentFolder, &QLineEdit::returnPressed, this, refreshFolder);

    // Newest first until the user sorts otherwise; the sort is kept.
    {
        QSettings settings;
        const int column = settings.value(QLatin1String(kSortColumnKey), kCreatedAtColumn).toInt();
        const int order = settings.value(QLatin1String(kSortOrderKey), int(Qt::DescendingOrder)).toInt();
        ui->lwLogs->sortByColumn(column >= 0 && column < kColumnCount ? column : kCreatedAtColumn,
                                 order == int(Qt::AscendingOrder) ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    connect(ui->lwLogs->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [](int column, Qt::SortOrder order) {
                QSettings settings;
                settings.setValue(QLatin1String(kSortColumnKey), column);
                settings.setValue(QLatin1String(kSortOrderKey), int(order));
            });
    connect(ui->lwLogs->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::logSelected);
    connect(ui->lwLogs, &QTableView::doubleClicked, this, &MainWindow::logOpened);
    connect(ui->actionOpenFile, &QAction::triggered, this, &MainWindow::openFile);
    connect(&m_folderWatch, &LogFolderWatch::fileChanged, this, &MainWindow::logDirectoryChanged);
    connect(&m_folderWatch, &LogFolderWatch::folderChanged, this, &MainWindow::logDirectoryChanged);
    connect(&m_folderWatch, &LogFolderWatch::folderReplaced, this, &MainWindow::relistFolder);
    connect(&m_scanner, &CatalogueScanner::entriesRead, this, &MainWindow::addEntries);
    connect(&m_scanner, &CatalogueScanner::finished, this, &MainWindow::scanFinished);
    connect(ui->plots, &QTabWidget::tabCloseRequested, this, &MainWindow::closePlotTab);
    connect(ui->actionExit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    const QString directory = logsDirectory();
    ui->leCurrentFolder->setText(QDir::toNativeSeparators(directory));
    scanDirectory(directory);
}

MainWindow::~MainWindow()
{
    m_scanner.stop();
    // The table outlives the catalogue's models: it lets go of them first.
    disconnect(ui->lwLogs->selectionModel(), nullptr, this, nullptr);
    ui->lwLogs->setModel(nullptr);
    QSettings settings;
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(0));
    delete ui;
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_catalogue.retranslate();
        for (int i = 0; i < ui->plots->count(); ++i) {
            if (const auto *view = qobject_cast<PlotView *>(ui->plots->widget(i)))
                ui->plots->setTabText(i, tabTitle(*view));
        }
    }
    QMainWindow::changeEvent(event);
}

QString MainWindow::tabTitle(const PlotView &view) const
{
    return view.isIncomplete()
               ? view.title() + tr(" (not complete race)", "Added to the log name if the log is not complete")
               : view.title();
}

// ------------------------------------------------------------- languages

void MainWindow::buildLanguageMenu()
{
    m_languageBox = shell::addLanguageBox(ui->menubar, [this](const QString &code) { setLanguage(code); });
}

void MainWindow::setLanguage(const QString &requested)
{
    QSettings settings;
    const QString code = languages::switchLanguage(m_translators, requested, settings,
                                                   languages::SwitchOrder::ProgramFirst);
    qCDebug(lcViewer) << "Language" << code;
}

// ------------------------------------------------------------- plot tabs

bool MainWindow::openLogInTab(const QString &path)
{
    LogFailure failure;
    PlotView *view = nullptr;
    if (!logPathFailure(path, failure)) {
        ++m_loadingLogs;
        try {
            // The build throws the zip layer's and the JSON library's errors.
            view = PlotView::open(path, ui->plots).release();
        } catch (const std::exception &e) {
            failure = logFailureOf(e);
        } catch (...) {
            failure = LogFailure();
        }
        --m_loadingLogs;
    }
    if (m_exitWhenLoaded && m_loadingLogs == 0) {
        // The window was closed while the log was loading: nothing more is
        // shown, the program ends (and the window writes its settings).
        delete view;
        qCDebug(lcViewer) << "Window closed while loading" << path;
        QCoreApplication::exit(0);
        return false;
    }
    if (view) {
        const QString title = view->title();
        if (!title.isEmpty()) {
            const int index = ui->plots->addTab(view, tabTitle(*view));
            // Tabs of one session in two files are told apart by the file.
            ui->plots->setTabToolTip(index, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
            ui->plots->setCurrentIndex(index);
            qCDebug(lcViewer) << "Opened" << path << "as" << title;
            return true;
        }
        delete view;
        failure.reason = LogFailure::Reason::NotArchive;
    }
    qCWarning(lcViewer) << "Cannot open" << path << ":" << failure.detail;
    tellFailure(path, failure);
    return false;
}

void MainWindow::tellFailure(const QString &path, const LogFailure &failure)
{
    QMessageBox::warning(this, tr("Open log"),
                         tr("The log %1 cannot be opened.\n%2")
                             .arg(QDir::toNativeSeparators(path), logFailureText(failure)));
}

void MainWindow::openCommandLine(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return;
    const QString argument = arguments.at(1);
    if (argument.startsWith(QLatin1Char('-')) && !QFileInfo::exists(argument)) {
        qCWarning(lcViewer) << "Unknown option" << argument;
        QMessageBox::warning(this, tr("Open log"),
                             tr("The option %1 is not known. Tracelens opens the log file named on its command "
                                "line.")
                                 .arg(argument));
        return;
    }
    openLogInTab(argument);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_loadingLogs > 0)
        m_exitWhenLoaded = true;
    QMainWindow::closeEvent(event);
}

void MainWindow::closePlotTab(int idx)
{
    QWidget *view = ui->plots->widget(idx);
    if (!view || view == ui->tab)
        return;
    ui->plots->removeTab(idx);
    // A closed plot gives its memory back, to the system too: the allocator
    // keeps what was freed for the process otherwise, and a racer who opens
    // and closes big logs would watch the program grow.
    connect(view, &QObject::destroyed, this, [] { releaseFreedMemory(); });
    view->deleteLater();
}

void MainWindow::openFile()
{
    const QString directory = logsDirectory();
    // A logs folder not made yet: the dialog opens in the nearest one above.
    const QString file = QFileDialog::getOpenFileName(this, tr("Please select log file"),
                                                      nearestExistingFolder(directory), logFileNameFilter());
    if (file.isEmpty())
        return;
    openLogInTab(file);
    storeLogsDirectory(directory);
}

void MainWindow::logOpened()
{
    // A "File corrupted" row is opened too: the user is told why it is
    // (or it opens, repaired meanwhile).
    const QString path = selectedPath(CatalogueModel::UnreadablePathRole);
    if (!path.isEmpty())
        openLogInTab(path);
}

// ------------------------------------------------------------- catalogue

void MainWindow::selectDirectory()
{
    // Files are listed too, so the user sees which folder holds the logs.
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Please select log file"), nearestExistingFolder(logsDirectory()), QFileDialog::ReadOnly);
    if (directory.isEmpty())
        return;
    ui->leCurrentFolder->setText(QDir::toNativeSeparators(directory));
    scanDirectory(directory);
}

void MainWindow::scanDirectory(QString directory)
{
    dropListing();

    directory = withoutTrailingSeparator(directory);
    storeLogsDirectory(directory);
    m_folder = directory;

    // Before the window is first shown the table has no width of its own
    // yet: the columns are shared out when it gets one, and again whenever
    // it changes or a batch of rows comes in, until the user sizes a column.
    m_userSizedColumns = false;
    if (ui->lwLogs->isVisible())
        shareOutColumns();

    m_folderWatch.setFolder(directory);
    qCDebug(lcViewer) << "Scanning" << directory;
    rescanDirectory(directory);
}

void MainWindow::dropListing()
{
    m_scanner.stop();
    m_pendingRescan.clear();
    m_catalogue.clear();
    // No log listed before stays described (nor its map button).
    ui->logDescription->clear();
    m_wholeWidths = {};
}

void MainWindow::relistFolder()
{
    dropListing();
    rescanDirectory(m_folder);
}

void MainWindow::rescanDirectory(QString directory)
{
    // One scan at a time; a rescan asked for meanwhile follows it.
    if (m_scanner.isRunning()) {
        m_pendingRescan = directory;
        return;
    }
    m_scanner.start(directory, m_catalogue.logPaths(), m_catalogue.unreadablePaths());
}

bool MainWindow::isScanning() const
{
    return m_scanner.isRunning() || !m_pendingRescan.isEmpty();
}

void MainWindow::scanFinished(const QStringList &vanished)
{
    m_catalogue.removePaths(QSet<QString>(vanished.cbegin(), vanished.cend()));
    qCDebug(lcViewer) << "Scanned" << m_folder << ":" << m_catalogue.rowCount() << "rows";
    if (!m_pendingRescan.isEmpty()) {
        const QString directory = std::exchange(m_pendingRescan, QString());
        rescanDirectory(directory);
    }
}

void MainWindow::processLogFile(QString baseDir, QString filename)
{
    std::optional<CatalogueEntry> entry = readCatalogueEntry(baseDir, filename);
    if (!entry) {
        // No log (any more): a "File corrupted" row of it goes.
        if (m_catalogue.unreadablePaths().contains(filename))
            m_catalogue.removePaths({filename});
        return;
    }
    addEntries({*entry});
}

void MainWindow::addEntries(const QList<CatalogueEntry> &entries)
{
    // A log still being written (copied, downloaded) is read again when it
    // changes.
    for (const CatalogueEntry &entry : entries) {
        if (!entry.readable && !m_catalogue.logPaths().contains(entry.path))
            m_folderWatch.watchFile(entry.path);
    }
    const QList<const CatalogueEntry *> rows = m_catalogue.addEntries(entries);
    if (rows.isEmpty())
        return;

    QTableView *table = ui->lwLogs;
    const QFontMetrics metrics(table->font());
    // Per column kept whole: the row of its widest text and that text's width.
    std::array<std::pair<int, int>, kColumnCount> widest{};
    widest.fill({-1, 0});
    for (int i = 0; i < rows.size(); ++i) {
        const LogListRow &texts = rows.at(i)->row;
        for (int column : kWholeColumns) {
            const int width = metrics.horizontalAdvance(column == 0 ? texts.session : texts.createdAt);
            if (width > widest[column].second)
                widest[column] = {m_catalogue.firstNewRow() + i, width};
        }
    }
    // The cells of the widest texts, padding and margins included. With the
    // table's style sheet a cell's size hint leaves its text a pixel or two
    // short of what drawing it whole takes: one more text margin covers that.
    const int slack = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int column : kWholeColumns) {
        if (widest[column].first >= 0) {
            const QModelIndex cell = m_sorted.mapFromSource(m_catalogue.index(widest[column].first, column));
            m_wholeWidths[column] = std::max(m_wholeWidths[column], table->sizeHintForIndex(cell).width() + slack);
        }
    }
    if (!m_userSizedColumns && table->isVisible())
        shareOutColumns();
}

void MainWindow::logDirectoryChanged(QString path)
{
    const QFileInfo info(path);
    qCDebug(lcViewer) << info.isFile() << info.exists() << path;
    if (info.isFile()) {
        m_folderWatch.watchFile(path);
        // A changed log is listed again from its new contents, in one row.
        if (m_catalogue.logPaths().contains(path))
            m_catalogue.removePaths({path});
        processLogFile(m_folder.isEmpty() ? info.absolutePath() : m_folder, path);
    } else if (info.exists()) {
        QTimer::singleShot(1000, this, [this, path] {
            // The user may have turned to another folder in the meantime.
            if (path == m_folderWatch.folder() && m_folderWatch.watchedParent().isEmpty())
                rescanDirectory(path);
        });
    }
}

void MainWindow::logSelected()
{
    if (!ui->lwLogs->selectionModel()->hasSelection())
        return;
    const QString path = selectedPath();
    bool shown = false;
    if (!path.isEmpty()) {
        try {
            nlohmann::json metadata;
            if (readCatalogueMetadata(path, metadata)) {
                ui->logDescription->showLogMetadata(std::move(metadata));
                shown = true;
            }
        } catch (const std::exception &e) {
            qCWarning(lcViewer) << "Cannot read" << path << ":" << e.what();
        }
    }
    // A file that is no readable log gets no description of another log.
    if (!shown)
        ui->logDescription->showLogMetadata(nlohmann::json());
}

void MainWindow::shareOutColumns()
{
    QTableView *table = ui->lwLogs;
    QHeaderView *header = table->horizontalHeader();
    const int width = table->width();
    const int weights[kColumnCount] = {3, 5, 5, 3};
    int sizes[kColumnCount];
    int beyondShares = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        const int share = width * weights[column] / 21;
        sizes[column] = std::max(share, m_wholeWidths[column]);
        beyondShares += sizes[column] - share;
    }
    // What the whole sessions and times take beyond their shares comes off
    // the user and settings columns, 5 to 5, as far as the table would not
    // show it otherwise; each keeps at least the width of its heading.
    const int overflow = sizes[0] + sizes[1] + sizes[2] + sizes[3] - table->viewport()->width();
    const int giving = std::min(beyondShares, overflow);
    if (giving > 0) {
        const int first = giving * sizes[1] / std::max(sizes[1] + sizes[2], 1);
        sizes[1] = std::max(header->sectionSizeHint(1), sizes[1] - first);
        sizes[2] = std::max(header->sectionSizeHint(2), sizes[2] - (giving - first));
    }
    // Should the time still not show (a narrow window), the two give up
    // their headings' widths too, down to a few letters each: the time of
    // a log counts for more than a whole heading.
    const int stillOver = sizes[0] + sizes[1] + sizes[2] + sizes[3] - table->viewport()->width();
    const int narrowest = table->fontMetrics().horizontalAdvance(QStringLiteral("MMM"));
    if (stillOver > 0) {
        const int second = std::max(0, std::min(sizes[2] - narrowest, (stillOver + 1) / 2));
        sizes[2] -= second;
        sizes[1] = std::max(narrowest, sizes[1] - (stillOver - second));
    }
    m_sharingColumns = true;
    for (int column = 0; column < kColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, sizes[column]);
    }
    m_sharingColumns = false;
    m_columnsShared = true;
}

void MainWindow::columnResized()
{
    // Before the first share the columns follow their contents.
    if (m_columnsShared && !m_sharingColumns)
        m_userSizedColumns = true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->lwLogs || watched == ui->lwLogs->viewport())
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        && !m_userSizedColumns && ui->lwLogs->isVisible())
        shareOutColumns();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeColumnsToContents()
{
    ui->lwLogs->resizeColumnsToContents();
}

QString MainWindow::selectedPath(int unreadableRole) const
{
    const QModelIndexList selected = ui->lwLogs->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    const QModelIndex first = selected.first().siblingAtColumn(0);
    const QString path = first.data(Qt::UserRole).toString();
    return path.isEmpty() && unreadableRole >= 0 ? first.data(unreadableRole).toString() : path;
}
