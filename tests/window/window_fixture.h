#pragma once

// A fresh window for every test, shown offscreen, with every circuit value at
// zero, "." as the decimal separator, and the error box recording its
// messages instead of opening.

#include "app/form2.h"
#include "app/i18n.h"
#include "model/circuit_values.h"
#include "model/value_text.h"
#include "tests/program.h"
#include "tests/qt_widgets.h"
#include "tests/window/qt_print.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // The program's start-up, as when the student starts it.
    void start() {
        model::setDecimalSeparator(".");
        application_ = std::make_unique<vcl::TApplication>();
        f = startShown(*application_, [this](const std::string& title, const std::string& text) {
            errorTitles.push_back(title);
            errors.push_back(text);
        });
        ASSERT_NE(f, nullptr);
        model::setDecimalSeparator(".");
    }

    void TearDown() override {
        application_.reset();
        model::setDecimalSeparator(".");
        i18n::setLanguage("en");
    }

    // The window made afresh while the user's decimal separator is `separator`
    // (as when the program starts under that regional format).
    void startWithSeparator(const std::string& separator) {
        application_.reset();
        model::setDecimalSeparator(separator);
        application_ = std::make_unique<vcl::TApplication>();
        application_->SetErrorBox(
            [this](const std::string&, const std::string& text) { errors.push_back(text); });
        app::createMainWindow(*application_);
        f = Form2;
        f->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(f)));
    }

    // The program ended and started again (what it remembers, it keeps).
    void restart() {
        application_.reset();
        start();
    }

    // The window made the active one, so that its keys (Ctrl+P, F1) reach it.
    void activate() {
        QApplication::setActiveWindow(windowOf(f));
        ASSERT_TRUE(QTest::qWaitForWindowActive(windowOf(f)));
    }

    // A user's click in the middle of a control the student can see.
    static void click(vcl::TControl* control) {
        QWidget* widget = widgetOf(control);
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is hidden";
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Clicks the controls in order, stopping at the first one not shown.
    void clickAll(std::initializer_list<vcl::TControl*> controls) {
        for (vcl::TControl* control : controls) {
            click(control);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

    // Types into an edit box as the user would: select all, then the keys.
    static void type(vcl::TEdit* box, const QString& text) {
        QWidget* widget = widgetOf(box);
        ASSERT_TRUE(widget->isVisible());
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }

    // Selects an input box with its selector button and types a new value.
    static void enter(vcl::TRadioButton* selector, vcl::TEdit* box, const QString& value) {
        click(selector);
        type(box, value);
    }

    static std::string text(vcl::TEdit* box) { return box->Text; }
    static QColor colour(vcl::TEdit* box) { return widgetOf(box)->palette().color(QPalette::Base); }
    static bool shown(vcl::TControl* control) { return widgetOf(control)->isVisible(); }

    // Names of the controls the student sees.
    std::set<std::string> visibleControls() const {
        std::set<std::string> names;
        for (const auto& control : f->controls()) {
            if (widgetOf(control.get())->isVisible()) {
                names.insert(control->Name());
            }
        }
        return names;
    }

    // The one checked option button, "" for none; a failure if more are.
    std::string checkedButton() const {
        std::string name;
        for (vcl::TRadioButton* button : f->radioButtons()) {
            if (button->Checked) {
                EXPECT_EQ(name, "") << "two checked option buttons";
                name = button->Name();
            }
        }
        return name;
    }

    // The toolkit's own error box from now on, instead of the recorder.
    void useRealErrorBox() { application_->SetErrorBox({}); }

    TForm2* f = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> errorTitles;

private:
    std::unique_ptr<vcl::TApplication> application_;
};

// The lesson's steps in order, each one a student clicks.
inline std::vector<vcl::TRadioButton*> lesson(TForm2* f) {
    return {f->btnTransfer,         f->btnCompute_Req1,
            f->btnCompute_Req2,     f->btnCompute_Req3,
            f->btnCompute_Req4,     f->btnCompute_RT,
            f->btnExpand_RT,        f->btnSeparate_Req3_from_R4,
            f->btnExpand_Req3,      f->btnSeparate_Req1_from_R5,
            f->btnExpand_Req1,      f->btnShow_Power_Values,
            f->btnCompute_EOC,      f->btnCompute_R_Thev,
            f->btnComputeRL_Values, f->btnShow_ISC,
            f->btnCompute_R_Nort,   f->btnCompute_Nort_RL_Values};
}
