#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QIcon;
class QMenuBar;
class QWidget;

// Pieces the main windows of both programs share.
namespace shell {

// The language box in the menu bar's top-right corner: one item per
// language of the list (native name, flag, code as user data). `onChange`
// runs with the chosen code whenever the current item changes; the stored
// language is made current afterwards, so a language other than English
// switches once during construction.
QComboBox *addLanguageBox(QMenuBar *menuBar, const std::function<void(const QString &code)> &onChange);

// The date of the build in the compiler's format ("Jul 24 2026").
QString buildDate();

// The programs' icon, ":/appicon-<size>.png" from 64 to 512 px.
QIcon applicationIcon();

// Makes applicationIcon() the application's window icon once `window` (shown)
// is on the screen: the window system is handed every size of it, decoded,
// which would hold up the first window by milliseconds; until then the
// window has none. Nothing changes when the application has its icon already.
void setApplicationIconWhenShown(QWidget *window);

} // namespace shell
