// Tab and Shift+Tab go through the boxes and buttons in their design order
// (the tables' tab-order column); hidden and greyed-out controls take no
// stop, on every platform.

#include "app/catalogue.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace app;

void TForm2::applyTabOrder() {
    std::vector<std::pair<int, vcl::TControl*>> stops = {{55, nmeEXIT}, {91, ckEnable_Comments}};
    for (std::span<const EditRow> rows : {catalogue().boardEdits, catalogue().panelEdits}) {
        for (const EditRow& row : rows) {
            stops.emplace_back(row.tabOrder, this->*row.field);
        }
    }
    for (const OptionRow& row : catalogue().optionButtons) {
        stops.emplace_back(row.tabOrder, this->*row.field);
    }
    std::sort(stops.begin(), stops.end());
    std::vector<vcl::TControl*> order;
    for (const auto& stop : stops) {
        order.push_back(stop.second);
    }
    SetTabOrder(order);
    // The expansion's last step reveals no other: the lesson goes on with
    // the powers of what it has just expanded.
    btnExpand_Req1->SetFollowingStep(btnShow_Power_Values);
}
