// The window's own action: EXIT closes it at once, which ends the program.

#include "actions/common.h"

void TForm2::nmeEXITClick(TObject*) {
    Close();
}
