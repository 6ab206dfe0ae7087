#pragma once

// The Qt widget a control or a window of the desktop edition shows as: what
// the tests click, type into and read; and the layer's named colours as Qt's.

#include "colors.h"
#include "controls.h"
#include "form.h"
#include "qt_backend.h"

#include <QColor>

inline QWidget* widgetOf(const vcl::TControl* control) {
    return vcl::qt::widget(control->widget());
}

inline QWidget* windowOf(const vcl::TForm* form) {
    return vcl::qt::widget(form->window());
}

inline QColor qcolor(vcl::TColor color) {
    const vcl::TRgb rgb = vcl::rgbOf(color);
    return {rgb.red, rgb.green, rgb.blue};
}
