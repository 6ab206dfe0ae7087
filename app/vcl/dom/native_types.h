#pragma once

// The web backend's native widget: a positioned element of the page (its
// own struct, defined by the backend).

namespace vcl::native {
struct Widget;
} // namespace vcl::native
