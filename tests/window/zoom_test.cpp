// The whole window zoomed by the keys and the mouse wheel: every control in
// its place and proportion, clicks landing on it, the same texts, and the
// choice remembered for the next start. (The offscreen platform has no real
// screen, so nothing limits the zoom here; fitting a small screen is tested
// on a real X display, tests/e2e.)

#include "app/zoom.h"
#include "tests/window/window_fixture.h"

#include <QAbstractButton>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

using namespace vcl;

namespace {

class Zoom : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }

    void activate() {
        QApplication::setActiveWindow(windowOf(f));
        ASSERT_TRUE(QTest::qWaitForWindowActive(windowOf(f)));
    }

    void keys(QKeySequence::StandardKey key) { QTest::keySequence(windowOf(f), key); }
    void keys(const QKeySequence& key) { QTest::keySequence(windowOf(f), key); }

    void wheel(TControl* over, int steps) {
        QWidget* widget = widgetOf(over);
        const QPointF at = widget->rect().center();
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    QSize windowSize() const { return windowOf(f)->size(); }
    std::string told() const { return widgetOf(f->StatusBar1)->toolTip().toStdString(); }
};

} // namespace

TEST_F(Zoom, OpensAsDesignedAndSaysSo) {
    EXPECT_EQ(windowSize(), QSize(1400, 800));
    EXPECT_EQ(widgetOf(f->nmeR1)->geometry(), QRect(208, 89, 65, 30));
    EXPECT_EQ(told(), "Zoom 100% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)");
    EXPECT_EQ(widgetOf(f->StatusBar1)->accessibleDescription().toStdString(), told());
    EXPECT_EQ(windowOf(f)->windowTitle(), "Ladder Circuit Computatios:") << "the caption stays";
}

TEST_F(Zoom, KeysAndWheelScaleTheWholeWindowInSteps) {
    struct Case {
        const char* what;
        std::function<void()> act;
        QSize size;
        QRect valueBox; // nmeR1, at (208, 89, 65, 30) as designed: edges scaled and rounded
        int fontPixels; // the window's 13-pixel serif
    };
    const Case cases[] = {
        {"Ctrl+Plus", [&] { keys(QKeySequence::ZoomIn); }, {1540, 880}, {229, 98, 71, 33}, 14},
        {"Ctrl+Plus again",
         [&] { keys(QKeySequence::ZoomIn); },
         {1750, 1000},
         {260, 111, 81, 38},
         16},
        {"Ctrl+Minus", [&] { keys(QKeySequence::ZoomOut); }, {1540, 880}, {229, 98, 71, 33}, 14},
        {"wheel down, with Ctrl", [&] { wheel(f->nmeR1, -1); }, {1400, 800}, {208, 89, 65, 30}, 13},
        {"wheel down again",
         [&] { wheel(f->btnTransfer, -1); },
         {1260, 720},
         {187, 80, 59, 27},
         11},
        {"Ctrl+0",
         [&] { keys(QKeySequence(Qt::CTRL | Qt::Key_0)); },
         {1400, 800},
         {208, 89, 65, 30},
         13},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(windowSize(), c.size) << c.what;
        EXPECT_EQ(widgetOf(f->nmeR1)->geometry(), c.valueBox) << c.what;
        EXPECT_EQ(windowOf(f)->font().pixelSize(), c.fontPixels) << c.what;
    }
}

TEST_F(Zoom, ClicksLandAndTextsAreTheSameAtEveryZoom) {
    keys(QKeySequence::ZoomIn);
    keys(QKeySequence::ZoomIn); // 125%
    ASSERT_EQ(windowSize(), QSize(1750, 1000));
    click(f->btnComputeALL);
    click(f->btnShow_Power_Values);
    EXPECT_EQ(text(f->nmeReq2), "4.544 K");
    EXPECT_EQ(text(f->nmeER1), "5.273 V");
    EXPECT_EQ(text(f->nmePRL), ".021mw");
    EXPECT_TRUE(shown(f->nmePR1));
    EXPECT_EQ(widgetOf(f->btnComputeALL)->geometry(), QRect(594, 571, 216, 22));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Zoom, TheChoiceIsRememberedForTheNextStart) {
    keys(QKeySequence::ZoomOut); // 90%
    ASSERT_EQ(windowSize(), QSize(1260, 720));
    restart();
    EXPECT_EQ(windowSize(), QSize(1260, 720));
    EXPECT_EQ(told(), "Zoom 90% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)");
    activate();
    keys(QKeySequence(Qt::CTRL | Qt::Key_0));
    restart();
    EXPECT_EQ(windowSize(), QSize(1400, 800));
}

TEST_F(Zoom, StepsStopAtHalfAndDouble) {
    for (int i = 0; i < 10; ++i) {
        keys(QKeySequence::ZoomOut);
    }
    EXPECT_EQ(windowSize(), QSize(700, 400));
    for (int i = 0; i < 15; ++i) {
        keys(QKeySequence::ZoomIn);
    }
    EXPECT_EQ(windowSize(), QSize(2800, 1600));
}

// Text is drawn in whole pixels at every zoom, never larger than the zoom
// makes the design: a button whose caption fits it as designed still shows
// its whole caption at every step.
TEST_F(Zoom, CaptionsThatFitAsDesignedFitAtEveryStep) {
    // The mark, the gap and the caption of an option button or check box.
    auto needed = [](QAbstractButton* button) {
        const QStyle* style = button->style();
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) +
               button->fontMetrics().horizontalAdvance(button->text());
    };
    std::vector<QAbstractButton*> fitting;
    for (const auto& control : f->controls()) {
        auto* button = qobject_cast<QAbstractButton*>(widgetOf(control.get()));
        if (button != nullptr && control.get() != f->nmeEXIT && !button->text().isEmpty() &&
            needed(button) <= button->width()) {
            fitting.push_back(button);
        }
    }
    ASSERT_GE(fitting.size(), 10u);
    for (int i = 0; i < 6; ++i) {
        keys(QKeySequence::ZoomOut); // down to 50%
    }
    for (int step = 0; step < 11; ++step) {
        const int percent = static_cast<int>(std::lround(f->Zoom() * 100));
        for (QAbstractButton* button : fitting) {
            EXPECT_LE(needed(button), button->width())
                << button->objectName().toStdString() << " at " << percent << "%";
        }
        keys(QKeySequence::ZoomIn);
    }
    EXPECT_EQ(windowSize(), QSize(2800, 1600));
}

// Where the working opens: whole on the area, as wide as asked where the
// area is, beside the window where a strip holds it, else below or above,
// else over the window on the side away from the step.
TEST(WorkingPlace, WholeOnTheAreaBesideBelowOrAwayFromTheStep) {
    struct Case {
        const char* name;
        TRect window, area;
        int stepX;
        TRect placed;
    };
    const TRect laptop{0, 0, 1366, 728}, wide{0, 0, 2560, 1400}, full{0, 0, 1920, 1040};
    const Case cases[] = {
        // name                       window                  area    step  placed
        {"room on the right", {0, 0, 1416, 840}, wide, 300, {1416, 0, 700, 840}},
        {"room on the left only", {1800, 0, 700, 840}, wide, 300, {1100, 0, 700, 840}},
        {"room below", {0, 0, 1416, 840}, full, 300, {0, 840, 700, 200}},
        {"no room, step on the left", {0, 0, 1366, 728}, laptop, 300, {666, 0, 700, 728}},
        {"no room, step on the right", {0, 0, 1366, 728}, laptop, 1200, {0, 0, 700, 728}},
        {"a window off the top", {100, -50, 1300, 790}, laptop, 300, {666, 0, 700, 728}},
        {"an area narrower than asked", {0, 0, 600, 500}, {0, 0, 600, 500}, 100, {0, 0, 600, 500}},
    };
    for (const Case& c : cases) {
        const TRect placed =
            app::workingPlace(c.window, c.area, 700, c.window.height, 200, c.stepX);
        EXPECT_EQ(placed.left, c.placed.left) << c.name;
        EXPECT_EQ(placed.top, c.placed.top) << c.name;
        EXPECT_EQ(placed.width, c.placed.width) << c.name;
        EXPECT_EQ(placed.height, c.placed.height) << c.name;
    }
}
