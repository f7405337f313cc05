#include "Diagnostics.h"
#include "MainWindow.h"
#include "ShellWidgets.h"
#include "Startup.h"

#ifdef GW_WITH_SIMULATOR
#include "BleBackend.h"
#include "SimBackend.h"
#include "SimDfu.h"
#endif

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installDiagnostics();
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

    TranslatorList translators = loadTranslators();
#ifdef GW_WITH_SIMULATOR
    // GEARWARDEN_BLE_BACKEND=sim runs the program against simulated devices.
    registerSimBackend();
    SimDfu::registerSimDfu();
    if (qEnvironmentVariable(BleBackend::kEnvironmentVariable) == QLatin1String("sim")) {
        QString error;
        if (!simDevicesDescriptionLoads(&error)) {
            std::fprintf(stderr, "%s: %s\n", kSimDevicesEnvironmentVariable, qPrintable(error));
            return EXIT_FAILURE;
        }
    }
#endif

    qCDebug(lcUi) << "Aplication started: " << QCoreApplication::applicationName()
                  << QCoreApplication::applicationVersion();

    int exitCode = 0;
    {
        MainWindow window(translators);
        window.show();
        shell::setApplicationIconWhenShown(&window);
        exitCode = app.exec();
    }
    return exitCode;
}
