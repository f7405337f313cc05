#include "ViewerStartup.h"

#include "Diagnostics.h"
#include "FileAssociation.h"
#include "MainWindow.h"
#include "ShellWidgets.h"
#include "ViewerDiagnostics.h"
#include "ViewerMemory.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>

void setViewerIdentity()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kViewerOrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kViewerApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kViewerApplicationVersion));
}

TranslatorList loadTranslations()
{
    QSettings settings;
    return languages::loadStartupTranslators(settings);
}

bool offerFileAssociation(FileAssociationStore &store)
{
    const QString appName = QCoreApplication::applicationName();
    const QString program = QCoreApplication::applicationFilePath();
    if (isFileAssociationRegistered(store, appName, program))
        return false;
    // The question is the program's first window.
    QApplication::setWindowIcon(shell::applicationIcon());
    const auto answer = QMessageBox::question(nullptr, QObject::tr("File Association"),
                                              QObject::tr("Do you want to associate .verira files with Tracelens?"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        registerFileAssociation(store, appName, program);
    return true;
}

int runViewer(int argc, char *argv[])
{
    setViewerIdentity();
    returnLargeBlocksWhenFreed();
    QApplication app(argc, argv);
    installDiagnostics();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kInstalledViewerId));

    TranslatorList translators = loadTranslations();

    {
        auto store = platformAssociationStore();
        offerFileAssociation(*store);
    }

    int exitCode = 0;
    {
        MainWindow window(translators);
        window.openCommandLine(QCoreApplication::arguments());
        window.show();
        shell::setApplicationIconWhenShown(&window);
        qCDebug(lcViewer) << "Window shown";
        exitCode = app.exec();
    }
    return exitCode;
}
