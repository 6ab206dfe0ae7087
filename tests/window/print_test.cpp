// Ctrl+P prints the window through the system's print dialog: answered as a
// student answers it ("Print to File (PDF)", a file name, Print), it makes a
// PDF of one landscape page holding the window as the student sees it,
// centred, in its proportions and its colours. The dialog speaks the window's
// language.

#include "app/command_line.h"
#include "app/start_values.h"
#include "tests/window/window_fixture.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <functional>

namespace {

class Printing : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }

    // Presses Ctrl+P and hands the print dialog it opens to `answer`, which
    // closes it and says whether it could. False where no dialog came or it
    // could not be answered (it is then cancelled).
    bool pressCtrlP(const std::function<bool(QPrintDialog&)>& answer) {
        return press(QKeySequence::Print, answer);
    }
    bool press(const QKeySequence& keys, const std::function<bool(QPrintDialog&)>& answer) {
        return printVia([this, keys] { QTest::keySequence(windowOf(f), keys); }, answer);
    }
    // The print dialog that `trigger` opens, handed to `answer`.
    bool printVia(const std::function<void()>& trigger,
                  const std::function<bool(QPrintDialog&)>& answer) {
        bool answered = false;
        int waited = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                if (++waited == 100) {
                    poll.stop();
                }
                return;
            }
            poll.stop();
            answered = answer(*dialog);
            if (!answered) {
                dialog->reject();
            }
        });
        poll.start(50);
        trigger();
        return answered;
    }

    // Answers the print dialog: the PDF printer, `file` typed into the
    // dialog's file name, then Print.
    bool printToFile(const QString& file) {
        return press(QKeySequence::Print,
                     [&file](QPrintDialog& dialog) { return answer(dialog, file); });
    }

    // The context menu's command, chosen with the mouse.
    void choose(const QString& command) {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(700, 760),
                                     windowOf(f)->mapToGlobal(QPoint(700, 760)));
        QApplication::sendEvent(windowOf(f), &rightClick);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                for (QAction* action : menu->actions()) {
                    if (action->text() == command) {
                        menu->close();
                        action->trigger();
                        return;
                    }
                }
            }
        }
        ADD_FAILURE() << "no " << command.toStdString() << " in the context menu";
    }

    // The PDF's text, a string a page (pdftotext's reading order).
    // The PDF's text a page apiece; laid out, a table's row stays on one line.
    static QStringList pdfPages(const QString& pdf, bool layout = false) {
        const QString out = pdf + ".txt";
        if (QProcess::execute("pdftotext", layout ? QStringList{"-layout", pdf, out}
                                                  : QStringList{pdf, out}) != 0) {
            return {};
        }
        QFile text(out);
        if (!text.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList pages = QString::fromUtf8(text.readAll()).split('\f');
        pages.removeLast(); // after the last page's form feed
        return pages;
    }

    static bool answer(QPrintDialog& dialog, const QString& file) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        auto* name = dialog.findChild<QLineEdit*>("filename");
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (printers == nullptr || name == nullptr || buttons == nullptr) {
            return false;
        }
        const int toFile = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
        if (toFile < 0) {
            return false;
        }
        printers->setCurrentIndex(toFile);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, file);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    }
};

// Pixels of one colour (within what the PDF's rendering blends at edges).
int countOf(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 4 &&
                std::abs(pixel.green() - colour.green()) <= 4 &&
                std::abs(pixel.blue() - colour.blue()) <= 4) {
                ++count;
            }
        }
    }
    return count;
}

// The smallest rectangle holding every pixel that is not the paper's white.
QRect printed(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y).lightness() < 250) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST_F(Printing, CtrlPPrintsTheWindowOnOneLandscapePage) {
    click(f->btnComputeALL);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("window.pdf");
    ASSERT_TRUE(printToFile(pdf)) << "no print dialog to answer";
    ASSERT_TRUE(QFileInfo(pdf).isFile());

    // Every page rendered as a reader shows it; at 120 pixels to the inch the
    // window's picture has about as many pixels on an A4 or Letter page as on
    // the screen.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "120", pdf, folder.filePath("page")}),
              0);
    const QStringList pages = QDir(folder.path()).entryList({"page*.png"});
    ASSERT_EQ(pages.size(), 1) << pages.join(" ").toStdString();
    const QImage page(folder.filePath(pages[0]));
    EXPECT_GT(page.width(), page.height()) << "landscape";

    const QRect picture = printed(page);
    const QImage window = windowOf(f)->grab().toImage();
    EXPECT_NEAR(double(picture.width()) / picture.height(),
                double(window.width()) / window.height(), 0.02)
        << "in the window's proportions";
    EXPECT_GT(picture.width(), page.width() * 9 / 10) << "fitted to the page";
    EXPECT_LE(std::abs(picture.left() - (page.width() - 1 - picture.right())), 2) << "centred";
    EXPECT_LE(std::abs(picture.top() - (page.height() - 1 - picture.bottom())), 2) << "centred";

    // The window's colours, in the shares they have on the screen.
    const QColor colours[] = {qcolor(vcl::clSkyBlue), qcolor(vcl::clLime), qcolor(vcl::clYellow)};
    for (const QColor& colour : colours) {
        const double onScreen =
            double(countOf(window, window.rect(), colour)) / (window.width() * window.height());
        const double onPaper =
            double(countOf(page, picture, colour)) / (picture.width() * picture.height());
        EXPECT_GT(onScreen, 0.0) << colour.name().toStdString();
        EXPECT_NEAR(onPaper, onScreen, onScreen * 0.1) << colour.name().toStdString();
    }
}

// With the working's window open, the working follows on a second page: its
// title and its lines, in dark text on white.
TEST_F(Printing, TheOpenWorkingPrintsOnASecondPage) {
    click(f->btnComputeALL);
    QTest::keyClick(windowOf(f), Qt::Key_F2);
    activate();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("window.pdf");
    ASSERT_TRUE(printToFile(pdf)) << "no print dialog to answer";
    ASSERT_EQ(QProcess::execute("pdftotext", {"-layout", pdf, folder.filePath("text.txt")}), 0);
    QFile text(folder.filePath("text.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Each page's text ends in a form feed; the window's page is a picture.
    const QStringList pages = QString::fromUtf8(text.readAll()).split('\f');
    ASSERT_EQ(pages.size(), 3) << "not two pages";
    EXPECT_EQ(pages[0].trimmed(), "");
    EXPECT_TRUE(pages[1].contains("Working")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("The whole ladder:"));
    EXPECT_TRUE(pages[1].contains("R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K"));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "workingWindow") {
            widget->close();
        }
    }
}

// Ctrl+Shift+P prints a worksheet for the window's values: the ladder with
// its values, its instruction whole, and the tables to fill in; then the
// answer key: the same tables with every answer in its cell as the window
// shows it after the same steps, and the working the window shows, line by
// line. In every language, with its decimal separator.
TEST_F(Printing, CtrlShiftPPrintsAWorksheetAndItsKey) {
    struct Case {
        const char *language, *separator, *title, *key;
    };
    const Case cases[] = {{"en", ".", "Worksheet: exercise 7", "Answer key: exercise 7"},
                          {"de", ",", "Arbeitsblatt: Aufgabe 7", "Lösungen: Aufgabe 7"},
                          {"es", ",", nullptr, nullptr},
                          {"fr", ",", nullptr, nullptr},
                          {"it", ",", nullptr, nullptr},
                          {"pt_BR", ",", nullptr, nullptr}};
    // A table's row on a laid-out page: its cells in order, blanks between.
    const auto row = [](const std::vector<std::string>& cells) {
        QString pattern = "(^|\\s)";
        for (const std::string& cell : cells) {
            pattern += QRegularExpression::escape(QString::fromStdString(cell)) + "\\s+";
        }
        pattern.chop(3);
        return QRegularExpression(pattern + "(\\s|$)", QRegularExpression::MultilineOption);
    };
    const auto shown = [this](vcl::TEdit* box) {
        const std::string all = text(box);
        return all.substr(std::min(all.find_first_not_of(' '), all.size()));
    };
    for (const Case& c : cases) {
        ASSERT_EQ(app::readCommandLine({"--exercise", "7", "--lang", c.language}, {"en"}).status,
                  0);
        restart();
        app::useDecimalSeparator(c.separator); // the regional format's, as the settings change
        activate();
        QTemporaryDir folder;
        const QString pdf = folder.filePath("worksheet.pdf");
        if (c.title != nullptr) {
            // Ctrl+Shift+P opens the print dialog; the menu's command prints.
            EXPECT_TRUE(press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                              [](QPrintDialog& dialog) -> bool {
                                  const bool landscape =
                                      dialog.printer()->pageLayout().orientation() ==
                                      QPageLayout::Landscape;
                                  dialog.reject();
                                  return landscape;
                              }))
                << "Ctrl+Shift+P: no print dialog for a landscape page";
        }
        const QString command = QString::fromStdString(i18n::tr("Print worksheet..."));
        ASSERT_TRUE(printVia([&] { choose(command); },
                             [&pdf](QPrintDialog& dialog) { return answer(dialog, pdf); }))
            << "no print dialog to answer";
        const QStringList pages = pdfPages(pdf);
        const QStringList laidOut = pdfPages(pdf, true);
        ASSERT_GE(pages.size(), 3) << pages.join("\n---\n").toStdString();
        ASSERT_EQ(laidOut.size(), pages.size());
        if (c.title != nullptr) {
            EXPECT_TRUE(pages[0].contains(c.title)) << pages[0].toStdString();
            EXPECT_TRUE(pages[1].contains(c.key)) << pages[1].toStdString();
        }
        // The instruction whole, however its lines wrap.
        const QString instruction = QString::fromStdString(
            i18n::tr("Reduce the ladder to RT, expand it back to every element's voltage, current "
                     "and power, then find the equivalents of the load side. Write each result "
                     "in the table."));
        // (Compared as compatible characters: the PDF's text keeps the
        // ligatures the font draws, "ﬁ" for "fi".)
        const auto plain = [](const QString& text) {
            return text.normalized(QString::NormalizationForm_KC).simplified();
        };
        EXPECT_TRUE(plain(pages[0]).contains(plain(instruction)))
            << c.language << ": " << pages[0].toStdString();
        const QString units =
            QString::fromStdString(i18n::tr("The window writes kΩ as K, mA as ma and mW as mw."));
        EXPECT_TRUE(plain(pages[0]).contains(plain(units)) &&
                    plain(pages[1]).contains(plain(units)))
            << c.language << ": " << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(" = ")) << "the first page gives answers away";

        // The lesson in the window: the whole ladder as the power display
        // leaves it, then the load side.
        std::vector<std::vector<std::string>> rows;
        for (vcl::TRadioButton* step : lesson(f)) {
            click(step);
            if (step != f->btnShow_Power_Values) {
                continue;
            }
            const auto given = [&](vcl::TEdit* box) {
                const std::string value = shown(box);
                return value.substr(0, value.find(' '));
            };
            const std::vector<std::array<vcl::TEdit*, 4>> elements = {
                {f->nmeR1, f->nmeER1, f->nmeIR1, f->nmePR1},
                {f->nmeR2, f->nmeER2, f->nmeIR2, f->nmePR2},
                {f->nmeR3, f->nmeER3, f->nmeIR3, f->nmePR3},
                {f->nmeR4, f->nmeER4, f->nmeIR4, f->nmePR4},
                {f->nmeR5, f->nmeER5, f->nmeIR5, f->nmePR5},
                {f->nmeR6, f->nmeER6, f->nmeIR6, f->nmePR6},
                {f->nmeR7, f->nmeER7, f->nmeIR7, f->nmePR7},
                {f->nmeR8, f->nmeER8, f->nmeIR8, f->nmePR8},
                {f->nmeRL, f->nmeERL, f->nmeIRL, f->nmePRL}};
            for (std::size_t i = 0; i < elements.size(); ++i) {
                const auto& [r, v, current, p] = elements[i];
                rows.push_back({i < 8 ? "R" + std::to_string(i + 1) : "RL", given(r), shown(v),
                                shown(current), shown(p)});
            }
            const std::vector<std::array<vcl::TEdit*, 3>> equivalents = {
                {f->nmeReq1, f->nmeEReq1, f->nmeIReq1},
                {f->nmeReq2, f->nmeEReq2, f->nmeIReq2},
                {f->nmeReq3, f->nmeEReq3, f->nmeIReq3},
                {f->nmeReq4, f->nmeEReq4, f->nmeIReq4}};
            for (std::size_t i = 0; i < equivalents.size(); ++i) {
                const auto& [r, v, current] = equivalents[i];
                rows.push_back({"R(eq" + std::to_string(i + 1) + ")", shown(r), shown(v),
                                shown(current), "\u2014"});
            }
            rows.push_back({"RT", shown(f->nmeRT), "\u2014", "\u2014", "\u2014"});
            rows.push_back({i18n::tr("Source"), "\u2014", given(f->nmeSource),
                            shown(f->nmeSourceCurrent), "\u2014"});
        }
        const std::pair<const char*, vcl::TEdit*> load[] = {
            {"EOC (V)", f->nmeEOC},    {"R_Thev (kΩ)", f->nmeR_Thev},
            {"ISC (mA)", f->nmeISC},   {"R_Nort (kΩ)", f->nmeR_Nort},
            {"E(RL) (V)", f->nmeERL2}, {"I(RL) (mA)", f->nmeIRL2},
            {"P(RL) (mW)", f->nmePRL2}};
        for (const auto& [name, box] : load) {
            rows.push_back({name, shown(box)});
        }
        // The worksheet: the source's row with its voltage, nothing to fill in
        // given away; the key: every cell as the window showed it.
        EXPECT_TRUE(
            row({i18n::tr("Source"), "\u2014", rows[14][2], "\u2014"}).match(laidOut[0]).hasMatch())
            << c.language << ": no source row on the worksheet\n"
            << laidOut[0].toStdString();
        for (const auto& cells : rows) {
            EXPECT_TRUE(row(cells).match(laidOut[1]).hasMatch())
                << c.language << ": not in the key's table: "
                << QStringList([&] {
                       QStringList all;
                       for (const std::string& cell : cells) {
                           all << QString::fromStdString(cell);
                       }
                       return all;
                   }())
                       .join(" | ")
                       .toStdString()
                << "\n"
                << laidOut[1].toStdString();
        }

        // Then the window's own working after the lesson, line by line.
        const QStringList working =
            QString::fromStdString(f->working.text()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GT(working.size(), 80);
        const QStringList printed = pages.mid(1).join('\n').split('\n');
        for (const QString& line : working) {
            EXPECT_TRUE(printed.contains(line)) << "not in the key: " << line.toStdString();
        }
    }
    app::readCommandLine({}, {"en"});
}

// Qt's own words in the dialog, in the language the program chose for the
// window: its title and its buttons' captions.
TEST_F(Printing, ThePrintDialogSpeaksTheWindowsLanguage) {
    struct Case {
        const char* language;
        QString title;
        QStringList buttons;
    };
    const Case cases[] = {
        {"en", "Print", {"&Print", "Cancel", "&Options >>"}},
        {"de", "Drucken", {"&Drucken", "Abbrechen", "&Einstellungen >>"}},
        {"pt_BR", "Imprimir", {"&Imprimir", "Cancelar", "&Opções >>"}},
    };
    for (const Case& c : cases) {
        i18n::setLanguage(c.language);
        restart();
        activate();
        QString title;
        QStringList buttons;
        EXPECT_TRUE(pressCtrlP([&](QPrintDialog& dialog) {
            auto* box = dialog.findChild<QDialogButtonBox*>();
            if (box == nullptr) {
                return false;
            }
            title = dialog.windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            dialog.reject();
            return true;
        })) << c.language;
        EXPECT_EQ(title, c.title) << c.language;
        EXPECT_EQ(buttons, c.buttons) << c.language;
    }
}

} // namespace
