#include "app/startup.h"

#include "app/form2.h"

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

void startUp(vcl::TApplication& application) {
    followRegionalSettings();
    application.Initialize();
    application.MainFormOnTaskBar = true;
    application.CreateForm(Form2);
}

void followRegionalSettings() {
    readDecimalSeparator();
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new LocaleFollower(application));
}

} // namespace app
