#include "ShellWidgets.h"

#include "Languages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace shell {

QComboBox *addLanguageBox(QMenuBar *menuBar, const std::function<void(const QString &code)> &onChange)
{
    auto *box = new QComboBox(menuBar);
    box->setObjectName(QStringLiteral("cbLanguage"));
    for (const QString &code : languages::languageCodes())
        box->addItem(QIcon(QStringLiteral(":/res/%1.png").arg(code)), languages::nativeLanguageLabel(code), code);
    // The list shows every name whole, however narrow the box is.
    QAbstractItemView *list = box->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    menuBar->setCornerWidget(box, Qt::TopRightCorner);
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box, onChange] { onChange(box->currentData().toString()); });

    QSettings settings;
    const QString label = languages::nativeLanguageLabel(languages::storedLanguageCode(settings));
    const int index = label.isEmpty() ? -1 : box->findText(label);
    if (index >= 0)
        box->setCurrentIndex(index);
    return box;
}

QString buildDate()
{
    // __DATE__ pads a one-digit day with a blank ("Jul  4 2026").
    return QString::fromLatin1(__DATE__).simplified();
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {64, 128, 256, 512})
        icon.addFile(QStringLiteral(":/appicon-%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace {

// Sets the application's icon after the first exposure of the window it
// watches, once that exposure has been painted.
class IconWhenExposed : public QObject
{
public:
    explicit IconWhenExposed(QWindow *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(applicationIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setApplicationIconWhenShown(QWidget *window)
{
    if (!QApplication::windowIcon().isNull())
        return; // an earlier window has set it
    QWindow *handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        QApplication::setWindowIcon(applicationIcon());
        return;
    }
    new IconWhenExposed(handle);
}

} // namespace shell
