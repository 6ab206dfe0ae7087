#pragma once

// The window as designed: one row per control, places and sizes in pixels at
// 96 dpi, in tables that catalogue.cpp holds and makes the window from. Read
// here by what else follows the design: the tab order, and the input boxes'
// design-time numbers.

#include "app/form2.h"

#include <optional>
#include <span>
#include <string>

namespace app {

// The fonts the design gives its controls.
enum FontId { Window, Title24, Date16, Bold16, BoldItalic16, Bold13, Tahoma16 };
vcl::TFont fontFor(FontId id);

using Handler = void (TForm2::*)(vcl::TObject*);

struct EditRow {
    const char* name;
    vcl::TEdit* TForm2::*field;
    int left, top, width, height;
    const char* text;
    vcl::TColor color;
    vcl::TBevel bevel;
    bool readOnly, visible;
    int tabOrder;
};

struct LabelRow {
    const char* name;
    vcl::TLabel* TForm2::*field;
    const char* caption;
    int left, top;
    FontId font;
    bool visible;
};

struct OptionRow {
    const char* name;
    vcl::TRadioButton* TForm2::*field;
    const char* caption;
    int left, top, width, height;
    FontId font;
    std::optional<vcl::TColor> color;
    bool visible;
    int tabOrder;
    Handler onClick;
};

// Every table of the window, in the order the window is made.
struct Catalogue {
    std::span<const LabelRow> frameLabels;
    std::span<const EditRow> boardEdits;
    std::span<const LabelRow> boardLabels;
    std::span<const EditRow> panelEdits;
    std::span<const LabelRow> panelLabels;
    std::span<const OptionRow> optionButtons;
};
const Catalogue& catalogue();

// An input box's design-time number ("18.0", "9.1"), as the user's regional
// format writes it ("18,0", "9,1"), so that the first transfer reads it.
bool isDesignNumber(const char* text);
std::string designNumber(const char* text, const std::string& separator);

} // namespace app
