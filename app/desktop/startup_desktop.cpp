// The desktop edition's start-up: the separator from the regional settings
// (and their changes), the window's icon, the zoom.

#include "app/startup.h"

#include "app/desktop/zoom.h"
#include "app/form2.h"
#include "app/i18n.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>

// The icons live in the library's resources; a static library needs them
// registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace app {

namespace {

void readDecimalSeparator() {
    useDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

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

} // namespace

void startUp(vcl::TApplication& application) {
    followRegionalSettings();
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
    followZoom(*Form2, *Form2->StatusBar1);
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
