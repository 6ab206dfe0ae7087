#pragma once

// The Windows backend's native widget: a window of the Win32 API with what
// the backend keeps about it (its own struct, defined by the backend).

namespace vcl::native {
struct Widget;
} // namespace vcl::native
