// The desktop backend: each control a Qt widget, the window a top-level
// widget, the message loop Qt's, the error box Qt's message box. A handle of
// the layer is the Qt widget itself; what the backend keeps beside Qt's own
// widgets lives in the one Backend below.

#include "native.h"
#include "qt_backend.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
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
#include <unordered_map>

namespace vcl {

QWidget* qt::widget(const native::Widget* handle) {
    return reinterpret_cast<QWidget*>(const_cast<native::Widget*>(handle));
}

namespace native {

namespace {

QWidget* q(Widget* handle) {
    return reinterpret_cast<QWidget*>(handle);
}

const QWidget* q(const Widget* handle) {
    return reinterpret_cast<const QWidget*>(handle);
}

Widget* handleOf(QWidget* widget) {
    return reinterpret_cast<Widget*>(widget);
}

// Where a control is shown: the window's zoom (for its marks and frames), its
// own width and how far its caption may run on (setCaptionReach; 0: not at all).
struct Placement {
    double zoom = 0;
    int width = 0, reach = 0;
};

// What the backend keeps beside Qt's widgets.
struct Backend {
    std::unordered_map<const QWidget*, Placement> placements;
};

Backend& backend() {
    static Backend theBackend;
    return theBackend;
}

// The zoom a control is shown at; 0 where it has none (a widget of Qt's own).
double zoomOf(const QWidget* widget) {
    const auto found = backend().placements.find(widget);
    return found != backend().placements.end() ? found->second.zoom : 0;
}

QColor toQColor(const TRgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

QColor toQColor(TColor color) {
    switch (color) {
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::Text);
    case clWindow:
        return QGuiApplication::palette().color(QPalette::Base);
    default:
        return toQColor(rgbOf(color));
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
    static constexpr int kMark = kMarkSize, kGap = kMarkGap;

public:
    ClassicMarks() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // At the window's zoom, which each control carries. The mark rounds
        // down like the text; the caption starts where mark and gap end,
        // rounded up, so a caption the design leaves outside its button (the
        // selectors') stays outside at every zoom.
        const double zoom = widget != nullptr ? zoomOf(widget) : 0;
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

// An option button or check box as wide as its caption needs as drawn (the
// mark, the gap and the text), between its own width and its reach.
void fitCaption(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const auto found = backend().placements.find(widget);
    if (button == nullptr || found == backend().placements.end() || found->second.reach == 0) {
        return;
    }
    const Placement& placement = found->second;
    const int captionStart =
        widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
        widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    const int need = captionStart + widget->fontMetrics().horizontalAdvance(button->text()) + 2;
    const int own = placement.width;
    widget->resize(std::clamp(need, own, std::max(own, placement.reach)), widget->height());
}

// A user's click on a button goes to the layer.
void routeClicks(QAbstractButton* button, Clicked clicked) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [clicked = std::move(clicked)] { clicked(); });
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
    return handleOf(window);
}

Widget* createControl(Widget* windowHandle, Kind kind, const std::string& name,
                      const std::string& caption, TBevel bevel, Clicked clicked) {
    QWidget* window = q(windowHandle);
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
        routeClicks(button, std::move(clicked));
        widget = button;
        break;
    }
    case Kind::Check: {
        auto* box = new CheckWidget(text, window);
        routeClicks(box, std::move(clicked));
        widget = box;
        break;
    }
    case Kind::Push: {
        auto* button = new QPushButton(text, window);
        routeClicks(button, std::move(clicked));
        widget = button;
        break;
    }
    case Kind::StatusBar: {
        auto* bar = new QStatusBar(window);
        bar->setSizeGripEnabled(false);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, toQColor(kStatusBarFace));
        bar->setPalette(palette);
        bar->setAutoFillBackground(true);
        widget = bar;
        break;
    }
    }
    widget->setObjectName(QString::fromStdString(name));
    return handleOf(widget);
}

void destroy(Widget* widgetHandle) {
    QWidget* widget = q(widgetHandle);
    backend().placements.erase(widget);
    delete widget;
}

void setWindowCaption(Widget* windowHandle, const std::string& caption) {
    QWidget* window = q(windowHandle);
    window->setWindowTitle(QString::fromStdString(caption));
}

void setWindowSize(Widget* windowHandle, int width, int height) {
    QWidget* window = q(windowHandle);
    window->setFixedSize(width, height);
}

void setWindowColor(Widget* windowHandle, TColor color) {
    QWidget* window = q(windowHandle);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    window->setPalette(palette);
}

void setWindowFont(Widget* windowHandle, const TFont& font, double zoom) {
    QWidget* window = q(windowHandle);
    window->setFont(toQFont(font, zoom));
    QPalette palette = window->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(font.Color));
    }
    // Greyed-out captions stay legible on the window's colour.
    const QColor grey = toQColor(kGreyedText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    window->setPalette(palette);
}

void showWindow(Widget* windowHandle) {
    QWidget* window = q(windowHandle);
    window->show();
}

void closeWindow(Widget* windowHandle) {
    QWidget* window = q(windowHandle);
    window->close();
}

void setVisible(Widget* widgetHandle, bool visible) {
    QWidget* widget = q(widgetHandle);
    widget->setVisible(visible);
}

void setEnabled(Widget* widgetHandle, bool enabled) {
    QWidget* widget = q(widgetHandle);
    widget->setEnabled(enabled);
}

void setBounds(Widget* widgetHandle, const TRect& shown, double zoom) {
    QWidget* widget = q(widgetHandle);
    backend().placements[widget] = Placement{zoom, shown.width, 0};
    if (auto* edit = dynamic_cast<BevelEdit*>(widget)) {
        edit->setZoom(zoom);
    }
    widget->setGeometry(shown.left, shown.top, shown.width, shown.height);
}

void setCaptionReach(Widget* widgetHandle, int reach, double zoom) {
    QWidget* widget = q(widgetHandle);
    Placement& placement = backend().placements[widget];
    placement.zoom = zoom;
    placement.reach = reach;
    fitCaption(widget);
}

void placeLabel(Widget* widgetHandle, int left, int top, double zoom) {
    QWidget* widget = q(widgetHandle);
    backend().placements[widget].zoom = zoom;
    widget->adjustSize();
    widget->move(left, top);
}

void setFont(Widget* widgetHandle, const TFont& font, double zoom) {
    QWidget* widget = q(widgetHandle);
    widget->setFont(toQFont(font, zoom));
    fitCaption(widget);
    // Only the enabled look takes the font's colour; disabled stays grey.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(font.Color));
        palette.setColor(group, QPalette::Text, toQColor(font.Color));
        palette.setColor(group, QPalette::ButtonText, toQColor(font.Color));
    }
    widget->setPalette(palette);
}

std::string text(const Widget* widgetHandle) {
    const QWidget* widget = q(widgetHandle);
    return static_cast<const QLineEdit*>(widget)->text().toStdString();
}

void setText(Widget* widgetHandle, const std::string& text) {
    QWidget* widget = q(widgetHandle);
    auto* edit = static_cast<QLineEdit*>(widget);
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);
}

void setEditColor(Widget* widgetHandle, TColor color) {
    QWidget* widget = q(widgetHandle);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, toQColor(color));
    widget->setPalette(palette);
}

void setStatusText(Widget* widgetHandle, const std::string& text) {
    static_cast<QStatusBar*>(q(widgetHandle))->showMessage(QString::fromStdString(text));
}

void setReadOnly(Widget* widgetHandle, bool readOnly) {
    QWidget* widget = q(widgetHandle);
    static_cast<QLineEdit*>(widget)->setReadOnly(readOnly);
}

void setPlaceholder(Widget* widgetHandle, const std::string& text) {
    static_cast<QLineEdit*>(q(widgetHandle))->setPlaceholderText(QString::fromStdString(text));
}

void setButtonColor(Widget* widgetHandle, TColor color) {
    QWidget* widget = q(widgetHandle);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void showMark(Widget* widgetHandle, bool checked) {
    QWidget* widget = q(widgetHandle);
    static_cast<QAbstractButton*>(widget)->setChecked(checked);
}

void describe(Widget* widgetHandle, const std::string& name, const std::string& description) {
    QWidget* widget = q(widgetHandle);
    widget->setAccessibleName(QString::fromStdString(name));
    widget->setAccessibleDescription(QString::fromStdString(description));
}

// Qt 6.4 has no announcement event; the desktop's screen readers follow the
// focus and the values of the boxes themselves.
void announce(Widget*, const std::string&) {}

void setTabOrder(const std::vector<Widget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(q(order[i - 1]), q(order[i]));
    }
}

void initialize() {
    // Closing the main window ends the message loop.
    QApplication::setQuitOnLastWindowClosed(true);
    // The EXIT button's Tahoma, where the system has none: the free Tahoma
    // with the same metrics that Debian ships for Wine (fonts-wine).
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        for (const char* face : {"tahoma.ttf", "tahomabd.ttf"}) {
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") + face);
        }
    }
    QApplication::setStyle(new ClassicMarks);
    installAccessibility();
}

void run(Widget* mainWindowHandle) {
    QWidget* mainWindow = q(mainWindowHandle);
    mainWindow->show();
    QApplication::exec();
}

void showErrorBox(Widget* windowHandle, const std::string& title, const std::string& text) {
    QWidget* window = q(windowHandle);
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, window);
    box.exec();
}

std::string programPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

Widget* focusedWidget() {
    return handleOf(QApplication::focusWidget());
}

void focusForTyping(Widget* widgetHandle) {
    auto* edit = static_cast<QLineEdit*>(q(widgetHandle));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void setFocus(Widget* widgetHandle) {
    QWidget* widget = q(widgetHandle);
    widget->setFocus(Qt::TabFocusReason);
}

} // namespace native
} // namespace vcl
