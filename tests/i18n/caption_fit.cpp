// For translators: whether the captions of a PO file fit the desktop window,
// without building the program again. It measures each translated caption
// with the Qt font of the control that shows it, as the fit test does on
// every edition (tests/crosscheck/fit.js): a caption (a button's with its
// mark and gap) may run on to the right up to the next control on its row,
// less a small gap (a push button's stays inside its frame).
//
//   caption_fit po/de.po        prints every caption, its width and its room

#include "app/version.h"
#include "tests/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// A quoted PO string's value: "a \"b\"\n" -> a "b" and a line break.
std::string unquoted(const std::string& line) {
    std::string out;
    const std::size_t open = line.find('"'), close = line.rfind('"');
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] == '\\' && i + 1 < close) {
            const char c = line[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += line[i];
        }
    }
    return out;
}

std::map<std::string, std::string> readPo(const char* path) {
    std::map<std::string, std::string> translations;
    std::ifstream in(path);
    std::string id, str, *field = nullptr;
    auto finish = [&] {
        if (!id.empty() && !str.empty()) {
            translations[id] = str;
        }
        id.clear();
        str.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("msgid ", 0) == 0) {
            finish();
            id = unquoted(line);
            field = &id;
        } else if (line.rfind("msgstr ", 0) == 0) {
            str = unquoted(line);
            field = &str;
        } else if (line.rfind("\"", 0) == 0 && field != nullptr) {
            *field += unquoted(line);
        } else if (line.empty() || line[0] == '#') {
            field = nullptr;
        }
    }
    finish();
    return translations;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: caption_fit po/LANG.po\n");
        return 2;
    }
    const std::map<std::string, std::string> translations = readPo(argv[1]);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    vcl::TApplication application;
    TForm2* f = startShown(application, {});
    if (f == nullptr) {
        return 1;
    }
    const std::string title = "   Ladder Circuit Computations, and Conversions to Thevinin's and "
                              "Norton's Equivalent Circuits: (Ver %1)";
    int misfits = 0;
    for (const auto& control : f->controls()) {
        QWidget* widget = widgetOf(control.get());
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (label == nullptr && button == nullptr) {
            continue;
        }
        std::string english = (label ? label->text() : button->text()).toStdString();
        const bool isTitle = control->Name() == "lblLadder_Circuit_Computations";
        const auto found = translations.find(isTitle ? title : english);
        if (found == translations.end()) {
            continue;
        }
        std::string translated = found->second;
        if (isTitle) {
            translated.replace(translated.find("%1"), 2, LADDER_VERSION);
        }
        const QFontMetrics metrics = widget->fontMetrics();
        int extra = 0, room = f->CaptionReach(*control); // labels and option buttons
        if (button != nullptr && button->isCheckable()) {
            extra =
                widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
                widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
        } else if (button != nullptr) {
            room = widget->width() -
                   2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
        }
        if ((button != nullptr && room <= extra) ||
            control->DesignBounds().left >= f->ClientWidth()) {
            continue; // a selector's mark alone shows, by design; a label right of the window,
                      // never
        }
        const int need = metrics.horizontalAdvance(QString::fromStdString(translated)) + extra;
        const int allowed = room;
        const bool fits = need <= allowed;
        misfits += fits ? 0 : 1;
        std::printf("%s %-28s %4d of %4d px  \"%s\" (English \"%s\")\n", fits ? "ok " : "TOO",
                    control->Name().c_str(), need, allowed, translated.c_str(), english.c_str());
    }
    std::printf("%d caption(s) too wide\n", misfits);
    return misfits == 0 ? 0 : 1;
}
