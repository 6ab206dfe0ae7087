/*
 * Turns a control's internal name into the translated name and description that assistive
 * technology can present. A name is looked up in a table of exact names first, then taken apart by
 * its prefix ("nme", "s" or "btn") and checked against a fixed list of circuit elements; the
 * caption is the last resort. Descriptions go through the same prefix and element checks, without
 * the table.
 */
#include "app/accessibility.h"

#include "app/i18n.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace app {

namespace {

// A text shorter than the prefix compares unequal: substr shortens the count instead of throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "Req2" -> "R(eq2)"; the other elements keep their names.
std::string element(const std::string& name) {
    if (startsWith(name, "Req")) {
        return "R(eq" + name.substr(3) + ")";
    }
    return name;
}

bool isElement(const std::string& name) {
    static const std::string_view elements[] = {"R1", "R2", "R3",   "R4",   "R5",   "R6",   "R7",
                                                "R8", "RL", "Req1", "Req2", "Req3", "Req4", "RT"};
    return std::find(std::begin(elements), std::end(elements), name) != std::end(elements);
}

// Holds the untranslated texts; accessibleName translates at each lookup, so this map, built once,
// is not tied to the language of the first call.
const std::map<std::string, std::string, std::less<>>& namedControls() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"nmeSource", N_("Source voltage")},
        {"nmeSourceCurrent", N_("Source current")},
        {"nmePRT", N_("Total power")},
        {"Edit1", N_("Source resistance")},
        {"nmeEOC", "EOC"},
        {"nmeR_Thev", "R_Thev"},
        {"nmeISC", "ISC"},
        {"nmeEOC2", N_("Equivalent circuit EOC")},
        {"nmeR_Thev2", N_("Equivalent circuit R_Thev")},
        {"nmeISC2", N_("Equivalent circuit ISC")},
        {"nmeR_Nort", N_("Equivalent circuit R_Nort")},
        {"nmeRT2", N_("Equivalent circuit RT")},
        {"nmeRL2", N_("Equivalent circuit RL")},
        {"nmeERL2", N_("Equivalent circuit RL voltage")},
        {"nmeIRL2", N_("Equivalent circuit RL current")},
        {"nmePRL2", N_("Equivalent circuit RL power")},
        {"nmeBuffer1", N_("Comment 1")},
        {"nmeBuffer2", N_("Comment 2")},
        {"btnBuffer1", N_("Comment 1 button")},
        {"btnBuffer2", N_("Comment 2 button")},
        {"sVolts", N_("Source voltage input")},
        {"btnSource", N_("Change source voltage")},
    };
    return names;
}

} // namespace

std::string accessibleName(const std::string& control, const std::string& caption) {
    // The exact names must come first: "nmePRT" would otherwise split into P and RT and be called
    // "RT power" instead of "Total power".
    if (const auto named = namedControls().find(control); named != namedControls().end()) {
        return i18n::tr(named->second.c_str());
    }
    if (startsWith(control, "nme")) {
        const std::string rest = control.substr(3);
        if (isElement(rest)) {
            return element(rest);
        }
        static const std::map<char, const char*> quantities = {
            {'E', N_("%1 voltage")}, {'I', N_("%1 current")}, {'P', N_("%1 power")}};
        // "nmeEReq2" leaves "EReq2": E selects the voltage text and "Req2" gives "R(eq2) voltage".
        // An empty rest becomes a blank, which is no key, so substr(1) is never reached on an
        // empty string, where it would throw.
        if (const auto quantity = quantities.find(rest.empty() ? ' ' : rest.front());
            quantity != quantities.end() && isElement(rest.substr(1))) {
            return i18n::tr(quantity->second, {element(rest.substr(1))});
        }
    }
    if (startsWith(control, "s") && isElement(control.substr(1))) {
        return i18n::tr(N_("%1 input"), {control.substr(1)});
    }
    // A button with any other caption keeps that caption as its name.
    if (startsWith(control, "btn") && isElement(control.substr(3)) && caption == "RadioButton1") {
        return i18n::tr(N_("Change %1"), {control.substr(3)});
    }
    return caption;
}

// The quoted "Change ..." names must match those accessibleName gives the buttons, or the user is
// sent to a control that is not announced that way. Controls without a description get an empty
// string.
std::string accessibleDescription(const std::string& control) {
    if (control == "sVolts") {
        return i18n::tr(N_("In volts. Read-only until Change source voltage is selected."));
    }
    if (startsWith(control, "s") && isElement(control.substr(1))) {
        return i18n::tr(N_("In kilo-ohms. Read-only until Change %1 is selected."),
                        {control.substr(1)});
    }
    if (control == "btnSource") {
        return i18n::tr(
            N_("Clears the computations and unlocks the source voltage input for typing."));
    }
    if (startsWith(control, "btn") && isElement(control.substr(3))) {
        return i18n::tr(N_("Clears the computations and unlocks the %1 input for typing."),
                        {control.substr(3)});
    }
    return {};
}

} // namespace app
