// The desktop edition's start-up: the separator from the regional settings
// (and their changes), Qt's own texts in the program's language, the window's
// icon, the zoom, the keys that print the window and open the guide, and the
// working with the window's context menu.

#include "app/startup.h"

#include "app/desktop/command_line.h"
#include "app/desktop/guide.h"
#include "app/desktop/print.h"
#include "app/desktop/working_window.h"
#include "app/desktop/zoom.h"
#include "app/form2.h"
#include "app/i18n.h"
#include "qt_backend.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QShortcut>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// The icons live in the library's resources; a static library needs them
// registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace app {

void readDecimalSeparator() {
    useDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

namespace {

class LocaleFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
            readDecimalSeparator();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Qt's own texts (the print dialog, an input box's context menu, the error
// box's button) in the language the program chose for its own: Qt's catalogue
// for it, as Debian's qt6-translations-l10n installs it, and Qt's English
// where there is none. Each start-up replaces the one before.
void translateQtsOwnTexts() {
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("qtTranslations");
    delete application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto translator = std::make_unique<QTranslator>();
    // "qtbase_pt_BR" would fall back to "qtbase_pt" where only that exists.
    if (translator->load("qtbase_" + QString::fromStdString(i18n::language()),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator->setObjectName(name);
        translator->setParent(application);
        QCoreApplication::installTranslator(translator.release());
    }
}

// Keys of the whole window, each run as a user's event (an error it throws
// goes to the error box).
void addWindowKeys(vcl::TApplication& application, TForm2& form) {
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence::Print, [&form] { printWindow(form); }},
        {QKeySequence(Qt::Key_F1), [] { openGuide(); }},
    };
    QWidget* window = vcl::qt::widget(form.window());
    for (const auto& [key, action] : keys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [&application, action] { application.HandleUserEvent(action); });
    }
}

} // namespace

void startUp(vcl::TApplication& application) {
    followRegionalSettings();
    translateQtsOwnTexts();
    // The icon of the window and its task-bar button, in the sizes a window
    // manager asks for (each is decoded here, so no larger ones); the desktop
    // entry's name lets the desktop match the window to the installed entry,
    // whose scalable icon serves everything bigger.
    registerResources();
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addFile(QString(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName("net.laddercircuit.Ladder");
    createMainWindow(application);
    showStartHint(*Form2);
    ZoomFollower& zoom = followZoom(*Form2, *Form2->StatusBar1);
    addWindowKeys(application, *Form2);
    addWorkingAndMenu(application, *Form2, zoom);
}

std::vector<std::string> userLanguages() {
    return i18n::fromEnvironment();
}

void followRegionalSettings() {
    readDecimalSeparator();
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("regionalSettingsFollower");
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* follower = new LocaleFollower(application);
        follower->setObjectName(name);
        application->installEventFilter(follower);
    }
}

} // namespace app
