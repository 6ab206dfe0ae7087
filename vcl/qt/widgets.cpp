/*
 * Draws a line edit with a bevel of coloured rings that follows the zoom, and tells Qt's
 * accessibility how to present option buttons and form windows. setZoom keeps the zoom, from which
 * both the text margins and the painted rings are computed through scaled(), so the room kept free
 * matches what is drawn. Once installAccessibility has registered the factory, Qt asks it for
 * interfaces, and an OptionAccessible reads the live button at each question.
 */
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vcl {

BevelEdit::BevelEdit(TBevel bevel, QWidget* parent) : QLineEdit(parent), bevel_(bevel) {
    setFrame(false);
    setZoom(1);
}

void BevelEdit::setZoom(double zoom) {
    zoom_ = zoom;
    setTextMargins(borderWidth() + 1, 0, borderWidth() + 1, 0);
    update();
}

// A ring at least one pixel wide at every zoom.
int BevelEdit::scaled(int pixels) const {
    // lround takes halves away from zero: 2 pixels at zoom 1.25 are 2.5 and become 3, while 1
    // pixel at 0.4 rounds to 0 and is lifted to 1.
    return std::max(1, static_cast<int>(std::lround(pixels * zoom_)));
}

int BevelEdit::borderWidth() const {
    int width = 0;
    for (const TRing& ring : bevelRings(bevel_)) {
        // Rounded ring by ring, as paintEvent draws them: two rings of 1 at zoom 1.5 take 2 + 2 =
        // 4 pixels, not 3.
        width += scaled(ring.width);
    }
    return width;
}

void BevelEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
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
        // In a 10 by 10 box with width 2, the bottom row 9 is filled from x 1 to 9 and row 8 from
        // x 2 to 8, which leaves the lower left corner a diagonal seam.
        for (int i = 0; i < width; ++i) { // the bottom and right edges, stepped at the corners
            painter.fillRect(r.left() + i + 1, r.bottom() - i, r.width() - 2 * i - 1, 1,
                             bottomRight);
            painter.fillRect(r.right() - i, r.top() + i + 1, 1, r.height() - 2 * i - 1,
                             bottomRight);
        }
        r.adjust(width, width, -width, -width);
    };
    auto colour = [](const TRgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    for (const TRing& each : bevelRings(bevel_)) {
        ring(colour(each.topLeft), colour(each.bottomRight), scaled(each.width));
    }
    if (hasFocus()) {
        // The focus must stay visible on every colour of box.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // By now r lies inside the rings. drawRect's outline reaches one pixel beyond the given
        // width and height, hence the -1.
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
            // OptionWidget leaves nextCheckState empty, so the click is signalled but the mark
            // stays until the control object changes it.
            option()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    OptionWidget* option() const { return static_cast<OptionWidget*>(widget()); }
};

QAccessibleInterface* optionFactory(const QString&, QObject* object) {
    if (auto* button = dynamic_cast<OptionWidget*>(object)) {
        return new OptionAccessible(button);
    }
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    // Null leaves the object to Qt's other factories, so a CheckWidget keeps Qt's own interface.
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
