#pragma once

// What the desktop edition and its tests may know of the Qt backend: the Qt
// widget behind a handle of the layer (a control's or a window's).

#include "native.h"

class QWidget;

namespace vcl::qt {

QWidget* widget(const native::Widget* handle);

} // namespace vcl::qt
