/*
 * Draws an edit box's bevel by hand over what QLineEdit has painted, and describes option buttons
 * and the form window to screen readers. Two methods of BevelEdit must agree: borderWidth() adds
 * up the rings that paintEvent() draws, and setZoom() turns the sum into text margins. The
 * accessibility half hangs on optionFactory(), which Qt consults for its objects once
 * installAccessibility() has registered it.
 */
#include "app/vcl/qt/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {
const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);
} // namespace

BevelEdit::BevelEdit(TBevel bevel, QWidget* parent) : QLineEdit(parent), bevel_(bevel) {
    setFrame(false);
    setZoom(1);
}

void BevelEdit::setZoom(double zoom) {
    zoom_ = zoom;
    // One pixel more than the rings at each side, so the text never touches them. Margins depend
    // on the zoom and must be set again with it.
    setTextMargins(borderWidth() + 1, 0, borderWidth() + 1, 0);
    update();
}

// A ring at least one pixel wide at every zoom.
int BevelEdit::scaled(int pixels) const {
    return std::max(1, static_cast<int>(std::lround(pixels * zoom_)));
}

int BevelEdit::borderWidth() const {
    // Must match the rings in paintEvent(). RaisedTile3 at zoom 1 gives 2 * 3 + 2 * 1 = 8; at zoom
    // 1.5 the rings round to 5 and 2, which gives 14.
    switch (bevel_) {
    case TBevel::RaisedTile3:
        return 2 * scaled(3) + 2 * scaled(1);
    case TBevel::LoweredTile1:
        return 2 * scaled(1) + 2 * scaled(1);
    case TBevel::None:
        break;
    }
    return 2 * scaled(1);
}

void BevelEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // QLineEdit selects the whole text when Tab brings the focus; a read-only box drops that
    // selection.
    if (isReadOnly()) {
        deselect();
    }
}

void BevelEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    QRect r = rect();
    // One ring of `width` pixels, topLeft colour above and left, bottomRight below and right.
    auto ring = [&](const QColor& topLeft, const QColor& bottomRight, int width) {
        painter.fillRect(r.left(), r.top(), r.width(), width, topLeft);
        painter.fillRect(r.left(), r.top(), width, r.height(), topLeft);
        for (int i = 0; i < width; ++i) { // the bottom and right edges, stepped at the corners
            // With width 3, the row for i = 0 runs from left + 1 to right and the row for i = 2
            // from left + 3 to right - 2, which makes the mitred corner.
            painter.fillRect(r.left() + i + 1, r.bottom() - i, r.width() - 2 * i - 1, 1,
                             bottomRight);
            painter.fillRect(r.right() - i, r.top() + i + 1, 1, r.height() - 2 * i - 1,
                             bottomRight);
        }
        // Shrinks the shared rectangle, so each call draws inside the ring before it.
        r.adjust(width, width, -width, -width);
    };
    switch (bevel_) {
    case TBevel::RaisedTile3:
        ring(kHighlight, kShadow, scaled(3));
        ring(kHighlight, kShadow, scaled(3));
        break;
    case TBevel::LoweredTile1:
        ring(kShadow, kHighlight, scaled(1));
        ring(kShadow, kHighlight, scaled(1));
        break;
    case TBevel::None:
        break;
    }
    ring(kShadow, kHighlight, scaled(1));
    ring(kDarkShadow, kLight, scaled(1));
    if (hasFocus()) {
        // The focus must stay visible on every colour of box.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

namespace {

class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionWidget* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QString text(QAccessible::Text which) const override {
        // An accessible name set on the widget wins; the caption only fills in when there is none.
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return option()->text();
        }
        return QAccessibleWidget::text(which);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // click() takes the same path as a mouse click, so the button's handlers run.
            option()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The cast holds because the constructor accepts nothing but an OptionWidget.
    OptionWidget* option() const { return static_cast<OptionWidget*>(widget()); }
};

QAccessibleInterface* optionFactory(const QString&, QObject* object) {
    if (auto* button = dynamic_cast<OptionWidget*>(object)) {
        return new OptionAccessible(button);
    }
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    // Null tells Qt to go on to its other factories, so other widgets keep their standard
    // description.
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(optionFactory);
        installed = true;
    }
}

} // namespace vcl
