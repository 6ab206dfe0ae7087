#pragma once

// Printing the window (Ctrl+P): the system's print dialog, opened for a
// landscape page; on OK, the window as the student sees it, fitted to that one
// page, centred and in its own proportions, in its colours; where the
// working's window is open, the working from a second page on. On Linux the
// dialog's "Print to File" makes a PDF. Printing a worksheet (Ctrl+Shift+P)
// goes the same way.

class TForm2;
namespace vcl {
class TForm;
}

namespace app {

// Asks for the printer and prints the form's window; nothing where the dialog
// is cancelled. Throws std::runtime_error where the printer cannot be used.
void printWindow(vcl::TForm& form);

// Asks for the printer and prints the worksheet for the window's values (its
// last transfer's, else its originals): two landscape pages, the ladder with
// a table to fill in, then the answer key.
void printWorksheet(const TForm2& form);

} // namespace app
