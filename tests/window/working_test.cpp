// The working's window and the window's context menu, driven as a student
// drives them: F2 opens "Working" beside the window with the lines of the
// steps taken, it follows the steps, Escape closes it, Ctrl+C copies it; the
// context menu (right click, Shift+F10, the Menu key) holds every command
// with its key; Copy results and Save results give the table a spreadsheet
// takes, read back by LibreOffice Calc under both number formats.

#include "app/start_values.h"
#include "app/startup.h"
#include "tests/window/window_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class Working : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }
    void TearDown() override {
        if (QWidget* working = workingWindow()) {
            working->close();
        }
        WindowTest::TearDown();
    }

    static QWidget* workingWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "workingWindow" && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }

    // The working's lines as its window lists them.
    static QStringList listed() {
        QStringList lines;
        if (QWidget* working = workingWindow()) {
            auto* list = working->findChild<QListWidget*>("workingList");
            for (int i = 0; i < list->count(); ++i) {
                lines << list->item(i)->text();
            }
        }
        return lines;
    }

    void pressF2() {
        QTest::keyClick(windowOf(f), Qt::Key_F2);
        QTest::qWait(50);
    }

    static QMenu* openMenu() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                return menu;
            }
        }
        return nullptr;
    }

    // The clipboard's text once the program has put something there.
    static QString clipboard() { return QApplication::clipboard()->text(); }
};

TEST_F(Working, F2OpensItBesideTheWindowAndItFollowsTheSteps) {
    click(f->btnComputeALL);
    pressF2();
    QWidget* working = workingWindow();
    ASSERT_NE(working, nullptr) << "F2 opened no working";
    EXPECT_EQ(working->windowTitle(), "Working");
    EXPECT_TRUE(windowOf(f)->screen()->availableGeometry().contains(working->frameGeometry()))
        << "the working is not whole on the screen";

    QStringList lines = listed();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "The whole ladder:");
    EXPECT_EQ(lines[1], "R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K");
    EXPECT_TRUE(lines[2].startsWith("R(eq2) = "))
        << "the steps out of order: " << lines[2].toStdString();
    EXPECT_TRUE(lines.contains("IT = Source ÷ RT = 18 V ÷ 40.96 K = .439 ma"))
        << lines.join("\n").toStdString();

    // The next step's lines join under their circuit, as the window shows them.
    click(f->btnCompute_EOC);
    lines = listed();
    const qsizetype heading = lines.indexOf("The ladder with the load removed (open circuit):");
    ASSERT_GT(heading, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.last(), QString::fromStdString("EOC = E(R5) = " + text(f->nmeEOC)));
    EXPECT_TRUE(lines.mid(heading).contains("R(eq2) = R5 = 6.8 K"));

    // Escape closes it; F2 opens it again with the same lines.
    QTest::keyClick(working, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(workingWindow(), nullptr) << "Escape did not close the working";
    activate();
    pressF2();
    EXPECT_EQ(listed(), lines);
}

// On any screen the working opens whole on it, wide enough that no line
// breaks, beside the window where there is room and never over the step
// the student is at or its result (also on a laptop's screen, which the
// window fills: see working_window_on_* in tests/CMakeLists.txt).
TEST_F(Working, TheWorkingOpensWholeOnTheScreenAndLeavesTheStepInSight) {
    // The window as the program fits it to a real screen (the offscreen
    // platform leaves that to the student's keys).
    const QRect area = windowOf(f)->screen()->availableGeometry();
    for (int i = 0; i < 8 && !area.contains(windowOf(f)->frameGeometry()); ++i) {
        QTest::keySequence(windowOf(f), QKeySequence::ZoomOut);
    }
    const QRect main = windowOf(f)->frameGeometry();
    ASSERT_TRUE(area.contains(main));
    clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2});
    ASSERT_EQ(QApplication::focusWidget(), widgetOf(f->btnCompute_Req3));
    pressF2();
    QWidget* working = workingWindow();
    ASSERT_NE(working, nullptr);
    const QRect placed = working->frameGeometry();
    EXPECT_TRUE(area.contains(placed))
        << "the working at " << placed.x() << "," << placed.y() << " " << placed.width() << " x "
        << placed.height() << " on a screen of " << area.width() << " x " << area.height();
    for (vcl::TControl* inSight :
         std::initializer_list<vcl::TControl*>{f->btnCompute_Req3, f->nmeReq3}) {
        QWidget* w = widgetOf(inSight);
        EXPECT_FALSE(placed.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
            << "the working covers " << inSight->Name();
    }
    const bool roomBeside =
        std::max(area.right() - main.right(), main.left() - area.left()) >= placed.width();
    const bool roomBelow = std::max(area.bottom() - main.bottom(), main.top() - area.top()) >= 240;
    if (roomBeside || roomBelow) {
        EXPECT_FALSE(placed.intersects(main)) << "room beside the window, yet over it";
    }
    // Lines as long as the working's longest kind, unbroken.
    clickAll({f->btnCompute_Req3, f->btnCompute_Req4});
    auto* list = working->findChild<QListWidget*>("workingList");
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()),
                  list->viewport()->width())
            << item->text().toStdString();
    }
}

TEST_F(Working, EachStepAddsItsLinesAndAFreshStartClearsThem) {
    pressF2();
    ASSERT_NE(workingWindow(), nullptr);
    EXPECT_TRUE(listed().isEmpty()) << "lines before any step";
    clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2});
    EXPECT_EQ(
        listed(),
        QStringList({"The whole ladder:", "R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K",
                     "R(eq2) = (R(eq1) × R5) ÷ (R(eq1) + R5) = "
                     "(13.7 K × 6.8 K) ÷ (13.7 K + 6.8 K) = 4.544 K"}));
    // The power boxes join when the power display shows them.
    clickAll({f->btnCompute_Req3, f->btnCompute_Req4, f->btnCompute_RT, f->btnExpand_RT});
    EXPECT_FALSE(listed().join("\n").contains("P(R1)"));
    click(f->btnShow_Power_Values);
    EXPECT_TRUE(listed().contains("P(R1) = I(R1) × E(R1) = 0.4394 ma × 5.273 V = 2.317 mw"))
        << listed().join("\n").toStdString();

    click(f->btnR1); // which clears all computations for the change
    EXPECT_TRUE(listed().isEmpty()) << "Clear ALL Computations kept the working";
    clickAll({f->btnTransfer, f->btnCompute_Req1});
    EXPECT_EQ(listed().size(), 2);
    click(f->btnTransfer);
    EXPECT_TRUE(listed().isEmpty()) << "a new transfer kept the working";
}

// With the load removed, R(eq1) (the load's own loop) is no part of the
// circuit: the open-circuit lines go from R5's values to the zeros of R3 and
// R8 and to EOC, with no voltage or current of R(eq1) between.
TEST_F(Working, TheOpenCircuitHasNoLineOfTheLoadsLoop) {
    clickAll({f->btnTransfer, f->btnCompute_EOC});
    ASSERT_TRUE(errors.empty());
    std::vector<std::string> open;
    for (const app::WorkingLine& line : f->working.lines()) {
        if (line.circuit == app::Circuit::LoadRemoved) {
            open.push_back(line.text());
        }
    }
    ASSERT_FALSE(open.empty());
    for (const std::string& line : open) {
        EXPECT_NE(line.rfind("I(eq1)", 0), 0U) << line;
        EXPECT_NE(line.rfind("E(eq1)", 0), 0U) << line;
    }
    const auto r5 =
        std::find(open.begin(), open.end(), "I(R5) = E(R5) ÷ R5 = 1.407 V ÷ 6.8 K = .207 ma");
    ASSERT_NE(r5, open.end());
    EXPECT_EQ(*(r5 + 1), "E(R3) = 0 = 0.00 V");
    EXPECT_EQ(open.back(), "EOC = E(R5) = 1.407 V");
}

TEST_F(Working, AFailingStepAddsNothing) {
    for (auto [selector, box] :
         {std::pair{f->btnR4, f->sR4}, {f->btnR1, f->sR1}, {f->btnR6, f->sR6}}) {
        enter(selector, box, "0");
    }
    clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
              f->btnCompute_Req4});
    ASSERT_EQ(errors, std::vector<std::string>{});
    pressF2();
    const QStringList before = listed();
    click(f->btnCompute_RT); // RT is 0: the source current divides by zero
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(listed(), before);
}

TEST_F(Working, CtrlCInTheWorkingCopiesItAll) {
    click(f->btnComputeALL);
    pressF2();
    QWidget* working = workingWindow();
    ASSERT_NE(working, nullptr);
    QApplication::clipboard()->clear();
    QTest::keyClick(working->findChild<QListWidget*>("workingList"), Qt::Key_C,
                    Qt::ControlModifier);
    EXPECT_EQ(clipboard(), listed().join("\n") + "\n");
}

TEST_F(Working, TheContextMenuHoldsEveryCommandWithItsKey) {
    // A right click, as the system hands it to the window.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(700, 760),
                                 windowOf(f)->mapToGlobal(QPoint(700, 760)));
    QApplication::sendEvent(windowOf(f), &rightClick);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr) << "a right click opened no menu";
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items << action->text() + " " + action->shortcut().toString();
        }
    }
    EXPECT_EQ(items,
              QStringList({"Show the working F2", "Copy the working ", "Copy results Ctrl+Shift+C",
                           "Save results... Ctrl+S", "Practice: try each step first ",
                           "Show me Esc", "Print... Ctrl+P", "Print worksheet... Ctrl+Shift+P",
                           "Guide F1", "Zoom in Ctrl++", "Zoom out Ctrl+-", "Actual size Ctrl+0"}));
    // The first command, chosen with the keyboard.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_NE(workingWindow(), nullptr) << "Show the working opened nothing";
    workingWindow()->close();

    // Shift+F10 and the Menu key where the keyboard is.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        activate();
        QWidget* focused = widgetOf(f->btnTransfer);
        focused->setFocus();
        if (key == Qt::Key_Menu) { // the system turns the Menu key into a context menu event
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, focused->rect().center(),
                                      focused->mapToGlobal(focused->rect().center()));
            QApplication::sendEvent(focused, &menuKey);
        } else {
            QTest::keyClick(focused, key, modifiers);
        }
        QTest::qWait(50);
        QMenu* opened = openMenu();
        EXPECT_NE(opened, nullptr) << QKeySequence(key | modifiers).toString().toStdString();
        if (opened) {
            opened->close();
        }
    }
}

// The results table for the factory values after Compute ALL Values and
// the power display, with the separator given.
QStringList expectedResults(const QString& s) {
    const auto n = [&s](QString number) { return number.replace(".", s); };
    return {
        "Element\tR (kΩ)\tV (V)\tI (mA)\tP (mW)", "Source\t\t18\t" + n("0.439") + "\t" + n("7.91"),
        "R1\t12\t" + n("5.273\t0.439\t2.317"),    "R2\t" + n("9.1\t2.007\t0.221\t0.442"),
        "R3\t" + n("5.1\t0.373\t0.073\t0.027"),   "R4\t22\t" + n("4.817\t0.219\t1.055"),
        "R5\t" + n("6.8\t1.002\t0.147\t0.148"),   "R6\t18\t" + n("7.91\t0.439\t3.476"),
        "R7\t" + n("8.2\t1.808\t0.221\t0.399"),   "R8\t" + n("4.7\t0.344\t0.073\t0.025"),
        "RL\t" + n("3.9\t0.285\t0.073\t0.021")};
}

TEST_F(Working, CopyResultsPutsATableOnTheClipboard) {
    QTest::keyClick(windowOf(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QStringList rows = clipboard().split("\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[2], "R1\t\t\t\t") << "values before any step";

    clickAll({f->btnComputeALL, f->btnShow_Power_Values});
    QTest::keyClick(windowOf(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard().split("\n", Qt::SkipEmptyParts), expectedResults("."));
    EXPECT_EQ(qobject_cast<QStatusBar*>(widgetOf(f->StatusBar1))->currentMessage(),
              "Results copied");

    // Under "," the numbers carry the user's separator.
    app::useDecimalSeparator(",");
    clickAll({f->btnTransfer, f->btnComputeALL, f->btnShow_Power_Values});
    QTest::keyClick(windowOf(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard().split("\n", Qt::SkipEmptyParts), expectedResults(","));
}

// After the whole lesson the window shows the open circuit's values in some
// boxes and the shorted load's in others; the results hold the whole
// ladder's, as after Compute ALL Values, the load's row complete, then the
// load side from each equivalent, and the exercise and practice's tally.
TEST_F(Working, TheResultsAfterTheLessonAreTheWholeLadderAndTheLoadSide) {
    clickAll({f->btnComputeALL, f->btnShow_Power_Values});
    QTest::keyClick(windowOf(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList ladder = clipboard().split("\n", Qt::SkipEmptyParts);
    ASSERT_EQ(ladder, expectedResults("."));

    restart();
    activate();
    for (vcl::TRadioButton* step :
         {f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
          f->btnCompute_Req4, f->btnCompute_RT, f->btnExpand_RT, f->btnSeparate_Req3_from_R4,
          f->btnExpand_Req3, f->btnSeparate_Req1_from_R5, f->btnExpand_Req1,
          f->btnShow_Power_Values, f->btnCompute_EOC, f->btnCompute_R_Thev, f->btnComputeRL_Values,
          f->btnShow_ISC, f->btnCompute_R_Nort, f->btnCompute_Nort_RL_Values}) {
        click(step);
    }
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(text(f->nmeER3), ".468 V") << "the window shows the shorted load's R3";
    QTest::keyClick(windowOf(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard().split("\n", Qt::SkipEmptyParts),
              ladder + QStringList({"EOC\t\t1.407\t\t", "R_Thev\t15.343\t\t\t",
                                    "RL from the Thevenin equivalent\t\t0.285\t0.073\t0.021",
                                    "ISC\t\t\t0.092\t", "R_Nort\t15.343\t\t\t",
                                    "RL from the Norton equivalent\t\t0.285\t0.073\t0.021"}));

    // Before the load side, none of it; in practice, the tally at the end.
    app::setStartInPractice(true);
    restart();
    app::setStartInPractice(false);
    activate();
    clickAll({f->btnComputeALL, f->btnShow_Power_Values});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the powers shown
    activate();
    QTest::keyClick(windowOf(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard().split("\n", Qt::SkipEmptyParts),
              ladder + QStringList({"Practice: 0 of 2 steps right at the first try"}));
}

// Saves the results with Ctrl+S, answering the save dialog with `path`. The
// dialog is looked for as long as the key's action runs (until the dialog
// closes), however slowly it comes; a dialog still open long after its
// answer (one it did not take) is cancelled, and that is a failure.
bool saveResults(QWidget* window, const QString& path) {
    bool answered = false;
    int sinceAnswer = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (answered) {
            if (++sinceAnswer == 200) {
                answered = false;
                dialog->reject();
            }
            return;
        }
        // The name in the dialog's box, then Save, as its button does.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
            return;
        }
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        answered = true;
    });
    poll.start(50);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    poll.stop();
    return answered;
}

// The file as the region's spreadsheet opens it (tests/lib/spreadsheet.py:
// LibreOffice Calc without a display), a row a line, cells joined by "|", a
// number as "=" and its value.
QStringList readBySpreadsheet(const QString& csv, const QString& region) {
    QProcess calc;
    calc.start("python3",
               {QStringLiteral(LADDER_SOURCE_DIR "/tests/lib/spreadsheet.py"), csv, region});
    if (!calc.waitForFinished(240000) || calc.exitCode() != 0) {
        return {"the spreadsheet did not read it: " +
                QString::fromUtf8(calc.readAllStandardError())};
    }
    QStringList rows;
    for (const QJsonValue row : QJsonDocument::fromJson(calc.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue cell : row.toArray()) {
            cells << (cell.isObject() ? "=" + QString::number(cell.toObject()["number"].toDouble())
                                      : cell.toString());
        }
        rows << cells.join("|");
    }
    return rows;
}

TEST_F(Working, SaveResultsWritesCsvTheRegionsSpreadsheetReads) {
    QTemporaryDir folder;
    clickAll({f->btnComputeALL, f->btnShow_Power_Values});
    // "." (a comma between cells, English) and "," (a semicolon, German).
    const struct { QString separator, region; } regions[] = {{".", "en"}, {",", "de"}};
    for (const auto& region : regions) {
        app::useDecimalSeparator(region.separator.toStdString());
        if (region.separator == ",") {
            clickAll({f->btnTransfer, f->btnComputeALL, f->btnShow_Power_Values});
        }
        const QString path = folder.filePath(region.separator == "." ? "en.csv" : "de.csv");
        activate();
        ASSERT_TRUE(saveResults(windowOf(f), path)) << "no save dialog";
        ASSERT_EQ(errors, std::vector<std::string>{});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte-order mark";
        EXPECT_TRUE(bytes.contains("\r\n"));

        const QStringList rows = readBySpreadsheet(path, region.region);
        ASSERT_EQ(rows.size(), 11) << rows.join("\n").toStdString();
        EXPECT_EQ(rows[0], "Element|R (kΩ)|V (V)|I (mA)|P (mW)");
        EXPECT_EQ(rows[1], "Source||=18|=0.439|=7.91");
        EXPECT_EQ(rows[2], "R1|=12|=5.273|=0.439|=2.317") << "numbers, not text or dates";
        EXPECT_EQ(rows[10], "RL|=3.9|=0.285|=0.073|=0.021");
    }
}

} // namespace
