// The desktop edition's side of the cross-edition comparisons: the program's
// window offscreen, answering the step recorder's requests (probe.h) with
// what the Qt widgets show and with real mouse and key events.
//
//   desktop_runner [--separator ,] [--lang de]

#include "app/form2.h"
#include "app/i18n.h"
#include "model/value_text.h"
#include "tests/crosscheck/probe.h"
#include "tests/program.h"
#include "tests/qt_widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The role's word as the comparisons with other editions spell it.
std::string roleWord(QAccessible::Role role) {
    switch (role) {
    case QAccessible::EditableText:
        return "edit";
    case QAccessible::StaticText:
        return "label";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::CheckBox:
        return "check";
    case QAccessible::PushButton:
        return "push";
    case QAccessible::StatusBar:
        return "statusbar";
    default:
        // A role outside the six named above keeps a distinct text built from its number, so the
        // comparison still has something to compare.
        return "role " + std::to_string(static_cast<int>(role));
    }
}

// What Qt tells a screen reader of the widget.
probe::ControlFacts::Accessible accessibleFacts(QWidget* widget) {
    probe::ControlFacts::Accessible facts;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    // With no interface the facts stay at their defaults. The caller stores them all the same, so
    // the state line then carries an accessible object with empty texts and false flags instead of
    // leaving it out.
    if (a == nullptr) {
        return facts;
    }
    facts.name = a->text(QAccessible::Name).toStdString();
    facts.role = roleWord(a->role());
    facts.value = a->text(QAccessible::Value).toStdString();
    const QAccessible::State state = a->state();
    facts.unavailable = state.disabled;
    facts.checked = state.checked;
    facts.readOnly = state.readOnly;
    return facts;
}

// Keeps no state of its own: each call looks the widget up again through widgetOf. Requests are
// read by the base class's nextRequest, which this view does not override.
class QtView final : public probe::NativeView {
public:
    std::string statusText(vcl::TStatusBar& bar) override {
        // The cast is unchecked and relies on widgetOf giving a QStatusBar for a TStatusBar.
        // currentMessage() is the text set with showMessage, and empty when none is showing.
        return static_cast<QStatusBar*>(widgetOf(&bar))->currentMessage().toStdString();
    }

    probe::ControlFacts facts(vcl::TControl& control) override {
        QWidget* widget = widgetOf(&control);
        probe::ControlFacts facts;
        // isVisible() and isEnabled() also take the parents into account: a control in a hidden or
        // disabled parent reads false whatever its own setting.
        facts.shown = widget->isVisible();
        facts.enabled = widget->isEnabled();
        facts.focused = widget->hasFocus();
        const QRect box = widget->geometry();
        facts.box = vcl::TRect{box.x(), box.y(), box.width(), box.height()};
        facts.accessible = accessibleFacts(widget);
        // Left unset for a push button, so that the state line has no "checked" for it at all, as
        // opposed to false.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isCheckable()) {
            facts.checked = button->isChecked();
        }
        // Only the need is measured for a label; its room stays 0.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            facts.caption = label->text().toStdString();
            facts.need = label->fontMetrics().horizontalAdvance(label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            facts.caption = button->text().toStdString();
            facts.need = button->fontMetrics().horizontalAdvance(button->text());
            facts.room = widget->width();
            if (button->isCheckable()) { // the mark and the gap before the caption
                // The radio button's metrics serve for every checkable button. With a mark of 13,
                // a gap of 6 and a caption of 80 pixels, the need is 99.
                facts.need += widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth,
                                                           nullptr, widget) +
                              widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing,
                                                           nullptr, widget);
            } else { // a push button's frame and margins
                // The margin counts on both sides: a button 75 pixels wide with a margin of 6 has
                // room for 63.
                facts.room -=
                    2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
            }
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Setting the fill is what marks the control as an edit box: json() writes readOnly
            // and text only where there is a fill.
            const QColor c = edit->palette().color(QPalette::Base);
            facts.fill = vcl::TRgb{c.red(), c.green(), c.blue()};
            facts.readOnly = edit->isReadOnly();
            facts.text = edit->text().toStdString();
        }
        return facts;
    }

    void click(vcl::TControl& control) override {
        QWidget* widget = widgetOf(&control);
        // The position is in the widget's own coordinates, hence rect() and not geometry(), which
        // is relative to the parent.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void keys(const std::string& text) override {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
    }

    void type(vcl::TControl& control, const std::string& text) override {
        QWidget* widget = widgetOf(&control);
        // The focus moves first, so the box typed in before loses it as it would under a user's
        // hands. Ctrl+A and Delete then empty the box before the new text arrives key by key; an
        // empty text therefore leaves the box empty.
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, QString::fromStdString(text));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // Must come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const QTemporaryDir settings; // nothing remembered from the user's runs
    // Must come before the first QSettings object is made, because paths already in use do not
    // change. The directory is removed when main returns, after the application declared below it
    // is gone.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    vcl::TApplication application;
    // A language given on the command line is passed on as it stands; i18n::choose supplies only
    // the fallback. It is set before the window is made.
    i18n::setLanguage(probe::option(argc, argv, "--lang", i18n::choose(app::userLanguages())));
    TForm2* f = startShown(application, {});
    if (f == nullptr) {
        return 1;
    }
    if (const std::string separator = probe::option(argc, argv, "--separator", "");
        !separator.empty()) {
        // Done once the window is up, so the change reaches a running program.
        app::useDecimalSeparator(separator);
    }
    QtView view;
    return probe::serve(application, *f, view);
}
