// Plays a script of user steps on the desktop window (offscreen) and writes
// what every control shows after each step, in the form the web edition's
// runner writes too, so that the two can be compared line by line.
//
//   desktop_runner SCRIPT [--separator ,]
//
// Steps, one a line:  click CONTROL  |  type CONTROL TEXT
// A step on a control the student cannot see is skipped (and says so).

#include "app/form2.h"
#include "app/startup.h"
#include "model/value_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shownErrors;

// One line a control, in the order of their names.
void writeState(TForm2* f) {
    std::vector<std::string> lines;
    for (const auto& control : f->controls()) {
        QWidget* widget = control->widget();
        std::string line = control->Name() + "|" + (widget->isVisible() ? "shown" : "hidden") +
                           "|" + (widget->isEnabled() ? "enabled" : "disabled");
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isCheckable()) {
            line += std::string("|") + (button->isChecked() ? "checked" : "unchecked");
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QColor c = edit->palette().color(QPalette::Base);
            line += "|" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
                    std::to_string(c.blue()) + "|" + (edit->isReadOnly() ? "ro" : "rw") + "|" +
                    edit->text().toStdString();
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& error : shownErrors) {
        std::printf("error|%s\n", error.c_str());
    }
    shownErrors.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_runner SCRIPT [--separator S]\n");
        return 2;
    }
    const QTemporaryDir settings; // nothing remembered from the user's runs
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    vcl::TApplication application;
    app::startUp(application);
    model::setDecimalSeparator(argc >= 4 && std::string(argv[2]) == "--separator" ? argv[3] : ".");
    application.SetErrorBox(
        [](const std::string&, const std::string& text) { shownErrors.push_back(text); });
    TForm2* f = Form2;
    f->Show();
    if (!QTest::qWaitForWindowExposed(f->window())) {
        return 1;
    }
    std::printf("step|start\n");
    writeState(f);
    std::ifstream script(argv[1]);
    for (std::string line; std::getline(script, line);) {
        if (line.empty()) {
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::size_t nameEnd = line.find(' ', space + 1);
        const std::string name = line.substr(space + 1, nameEnd - space - 1);
        auto* widget = f->window()->findChild<QWidget*>(QString::fromStdString(name));
        std::printf("step|%s\n", line.c_str());
        if (widget == nullptr || !widget->isVisible()) {
            std::printf("skipped\n");
            continue;
        }
        if (verb == "click") {
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        } else if (verb == "type") {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(widget, Qt::Key_Delete);
            const std::string text = nameEnd == std::string::npos ? "" : line.substr(nameEnd + 1);
            QTest::keyClicks(widget, QString::fromStdString(text));
        }
        writeState(f);
    }
    return 0;
}
