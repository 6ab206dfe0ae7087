// The desktop backend: each control a Qt widget, the window a top-level
// widget, the message loop Qt's, the error box Qt's message box.

#include "app/vcl/form.h"
#include "app/vcl/native.h"
#include "app/vcl/qt/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace vcl::native {

namespace {

QColor toQColor(TColor color) {
    switch (color) {
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::Text);
    case clWindow:
        return QGuiApplication::palette().color(QPalette::Base);
    default: {
        const TRgb rgb = rgbOf(color);
        return {rgb.red, rgb.green, rgb.blue};
    }
    }
}

QFont toQFont(const TFont& font, double zoom) {
    const QString name = QString::fromStdString(font.Name);
    QFont f(name);
    f.setStyleHint(name.contains("Times") ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(pixelHeight(font, zoom));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

// Option buttons and the check box with the mark and gap of the original
// look (13-pixel mark, 4 pixels to the caption), so captions fit the widths
// the window was designed with.
class ClassicMarks : public QProxyStyle {
    static constexpr int kMark = 13, kGap = 4;

public:
    ClassicMarks() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // At the window's zoom, which each control carries. The mark rounds
        // down like the text; the caption starts where mark and gap end,
        // rounded up, so a caption the design leaves outside its button (the
        // selectors') stays outside at every zoom.
        const double zoom = widget != nullptr ? widget->property("zoom").toDouble() : 0;
        const auto mark = static_cast<int>(std::floor(kMark * zoom + 1e-9));
        const auto captionStart = static_cast<int>(std::ceil((kMark + kGap) * zoom - 1e-9));
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return zoom > 0 ? std::max(1, mark) : kMark;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return zoom > 0 ? captionStart - std::max(1, mark) : kGap;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // The keyboard's place stays plain to see on every colour of the window:
    // a dotted frame round the whole button.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool button =
            element == CE_RadioButton || element == CE_CheckBox || element == CE_PushButton;
        if (button && (option->state & State_HasFocus) != 0) {
            const int inset = element == CE_PushButton ? 3 : 0;
            painter->save();
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(inset, inset, -1 - inset, -1 - inset));
            painter->restore();
        }
    }
};

// A click on a button runs through the window, which shows any error.
void routeClicks(QAbstractButton* button, TControl& control) {
    QObject::connect(button, &QAbstractButton::clicked, button, [&control] {
        control.Owner()->HandleUserEvent(
            [&control] { static_cast<TButtonControl&>(control).UserClick(); });
    });
}

} // namespace

Widget* createWindow() {
    auto* window = new FormWindow;
    // A dialog frame: title, system menu and close box; no minimise or
    // maximise box and, with the fixed size, no sizing border.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setAutoFillBackground(true);
    // Alt+F4 closes the window even where no window manager provides it.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
    QObject::connect(closeKey, &QShortcut::activated, window, [window] { window->close(); });
    return window;
}

Widget* createControl(Widget* window, Kind kind, TControl& control, const std::string& caption,
                      TBevel bevel) {
    const QString text = QString::fromStdString(caption);
    QWidget* widget = nullptr;
    switch (kind) {
    case Kind::Edit:
        widget = new BevelEdit(bevel, window);
        break;
    case Kind::Label: {
        auto* label = new QLabel(text, window);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(0);
        widget = label;
        break;
    }
    case Kind::Option: {
        auto* button = new OptionWidget(text, window);
        button->setAutoExclusive(false);
        routeClicks(button, control);
        widget = button;
        break;
    }
    case Kind::Check: {
        auto* box = new CheckWidget(text, window);
        routeClicks(box, control);
        widget = box;
        break;
    }
    case Kind::Push: {
        auto* button = new QPushButton(text, window);
        routeClicks(button, control);
        widget = button;
        break;
    }
    case Kind::StatusBar: {
        auto* bar = new QStatusBar(window);
        bar->setSizeGripEnabled(false);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor(240, 240, 240));
        bar->setPalette(palette);
        bar->setAutoFillBackground(true);
        widget = bar;
        break;
    }
    }
    widget->setObjectName(QString::fromStdString(control.Name()));
    return widget;
}

void destroy(Widget* widget) {
    delete widget;
}

void setWindowCaption(Widget* window, const std::string& caption) {
    window->setWindowTitle(QString::fromStdString(caption));
}

void setWindowSize(Widget* window, int width, int height) {
    window->setFixedSize(width, height);
}

void setWindowColor(Widget* window, TColor color) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    window->setPalette(palette);
}

void setWindowFont(Widget* window, const TFont& font, double zoom) {
    window->setFont(toQFont(font, zoom));
    QPalette palette = window->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(font.Color));
    }
    // Greyed-out captions stay legible on the window's colour.
    const QColor grey(109, 109, 109);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    window->setPalette(palette);
}

void showWindow(Widget* window) {
    window->show();
}

void closeWindow(Widget* window) {
    window->close();
}

void setVisible(Widget* widget, bool visible) {
    widget->setVisible(visible);
}

void setEnabled(Widget* widget, bool enabled) {
    widget->setEnabled(enabled);
}

void setBounds(Widget* widget, const TRect& shown, double zoom) {
    widget->setProperty("zoom", zoom);
    if (auto* edit = dynamic_cast<BevelEdit*>(widget)) {
        edit->setZoom(zoom);
    }
    widget->setGeometry(shown.left, shown.top, shown.width, shown.height);
}

void placeLabel(Widget* widget, int left, int top, double zoom) {
    widget->setProperty("zoom", zoom);
    widget->adjustSize();
    widget->move(left, top);
}

void setFont(Widget* widget, const TFont& font, double zoom) {
    widget->setFont(toQFont(font, zoom));
    // Only the enabled look takes the font's colour; disabled stays grey.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(font.Color));
        palette.setColor(group, QPalette::Text, toQColor(font.Color));
        palette.setColor(group, QPalette::ButtonText, toQColor(font.Color));
    }
    widget->setPalette(palette);
}

std::string text(const Widget* widget) {
    return static_cast<const QLineEdit*>(widget)->text().toStdString();
}

void setText(Widget* widget, const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(widget);
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);
}

void setEditColor(Widget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, toQColor(color));
    widget->setPalette(palette);
}

void setReadOnly(Widget* widget, bool readOnly) {
    static_cast<QLineEdit*>(widget)->setReadOnly(readOnly);
}

void setButtonColor(Widget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void showMark(Widget* widget, bool checked) {
    static_cast<QAbstractButton*>(widget)->setChecked(checked);
}

void describe(Widget* widget, const std::string& name, const std::string& description) {
    widget->setAccessibleName(QString::fromStdString(name));
    widget->setAccessibleDescription(QString::fromStdString(description));
}

void setTabOrder(const std::vector<Widget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void initialize() {
    // Closing the main window ends the message loop.
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setStyle(new ClassicMarks);
    installAccessibility();
}

void run(Widget* mainWindow) {
    mainWindow->show();
    QApplication::exec();
}

void showErrorBox(Widget* window, const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, window);
    box.exec();
}

std::string programPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

Widget* focusedWidget() {
    return QApplication::focusWidget();
}

void setFocus(Widget* widget) {
    widget->setFocus(Qt::TabFocusReason);
}

} // namespace vcl::native
