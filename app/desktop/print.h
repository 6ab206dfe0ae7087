#pragma once

// Printing the window (Ctrl+P): the system's print dialog, opened for a
// landscape page; on OK, the window as the student sees it, fitted to that one
// page, centred and in its own proportions, in its colours; where the
// working's window is open, the working from a second page on. On Linux the
// dialog's "Print to File" makes a PDF.

namespace vcl {
class TForm;
}

namespace app {

// Asks for the printer and prints the form's window; nothing where the dialog
// is cancelled. Throws std::runtime_error where the printer cannot be used.
void printWindow(vcl::TForm& form);

} // namespace app
