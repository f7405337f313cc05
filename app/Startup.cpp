#include "Startup.h"

#include <QSettings>

TranslatorList loadTranslators()
{
    QSettings settings;
    return languages::loadStartupTranslators(settings);
}
