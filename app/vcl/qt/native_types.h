#pragma once

// The desktop backend's native widget: a Qt widget.

class QWidget;

namespace vcl::native {
using Widget = QWidget;
} // namespace vcl::native
