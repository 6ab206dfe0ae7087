#include "app/startup.h"

#include "model/value_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace app {

namespace {

void readDecimalSeparator() {
    model::setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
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

void followRegionalSettings() {
    readDecimalSeparator();
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new LocaleFollower(application));
}

} // namespace app
