// The desktop edition's side of the cross-edition comparisons: the program's
// window offscreen, answering the step recorder's requests (probe.h) with
// what the Qt widgets show and with real mouse and key events.
//
//   desktop_runner [--separator ,]

#include "app/form2.h"
#include "model/value_text.h"
#include "tests/crosscheck/probe.h"
#include "tests/program.h"
#include "tests/qt_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

class QtView final : public probe::NativeView {
public:
    probe::ControlFacts facts(vcl::TControl& control) override {
        QWidget* widget = widgetOf(&control);
        probe::ControlFacts facts;
        facts.shown = widget->isVisible();
        facts.enabled = widget->isEnabled();
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isCheckable()) {
            facts.checked = button->isChecked();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QColor c = edit->palette().color(QPalette::Base);
            facts.fill = vcl::TRgb{c.red(), c.green(), c.blue()};
            facts.readOnly = edit->isReadOnly();
            facts.text = edit->text().toStdString();
        }
        return facts;
    }

    void click(vcl::TControl& control) override {
        QWidget* widget = widgetOf(&control);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void type(vcl::TControl& control, const std::string& text) override {
        QWidget* widget = widgetOf(&control);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, QString::fromStdString(text));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const QTemporaryDir settings; // nothing remembered from the user's runs
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    vcl::TApplication application;
    TForm2* f = startShown(application, {});
    if (f == nullptr) {
        return 1;
    }
    model::setDecimalSeparator(probe::separatorOption(argc, argv));
    QtView view;
    return probe::serve(application, *f, view);
}
