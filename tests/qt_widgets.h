#pragma once

// The Qt widget a control or a window of the desktop edition shows as: what
// the tests click, type into and read.

#include "controls.h"
#include "form.h"
#include "qt_backend.h"

inline QWidget* widgetOf(const vcl::TControl* control) {
    return vcl::qt::widget(control->widget());
}

inline QWidget* windowOf(const vcl::TForm* form) {
    return vcl::qt::widget(form->window());
}
