#pragma once

// The results for a lab report: a table with a header row (the element, then
// R in kΩ, V in V, I in mA, P in mW), one row for the source and each of
// R1..R8 and RL with its values in the whole ladder (as Compute ALL Values
// and the power display show them), then the load side the student has
// worked out (EOC, R_Thev, ISC, R_Nort, and the load's values from each
// equivalent), then the exercise and practice's tally where there are ones.
// Each cell is the number the window's box shows for it in its own circuit
// (without the unit, with the user's decimal separator), empty where the
// student has not had it shown since the transfer: the working says which.
// The values come from a detached window that takes the steps afresh, so a
// window that shows the open or shorted circuit gives the whole ladder's.
// Copied as tab-separated text; saved as CSV that the spreadsheets of the
// user's region open as numbers: "," between cells under the "." separator,
// ";" under ",", UTF-8 with its byte-order mark, CRLF line ends.

#include <string>
#include <vector>

class TForm2;

namespace app {

using Table = std::vector<std::vector<std::string>>;

Table resultsTable(const TForm2& form);
std::string tabSeparated(const Table& table);
std::string csv(const Table& table, const std::string& decimalSeparator);

// The status bar confirms a copy ("Results copied"), after practice's tally
// where practice is on.
void confirmCopied(TForm2& form);

// The file name a save offers.
inline const char* kResultsFileName = "ladder-results.csv";

} // namespace app
