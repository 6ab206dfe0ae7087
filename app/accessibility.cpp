#include "app/accessibility.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace app {

namespace {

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

const std::map<std::string, std::string, std::less<>>& namedControls() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"nmeSource", "Source voltage"},
        {"nmeSourceCurrent", "Source current"},
        {"nmePRT", "Total power"},
        {"Edit1", "Source resistance"},
        {"nmeEOC", "EOC"},
        {"nmeR_Thev", "R_Thev"},
        {"nmeISC", "ISC"},
        {"nmeEOC2", "Equivalent circuit EOC"},
        {"nmeR_Thev2", "Equivalent circuit R_Thev"},
        {"nmeISC2", "Equivalent circuit ISC"},
        {"nmeR_Nort", "Equivalent circuit R_Nort"},
        {"nmeRT2", "Equivalent circuit RT"},
        {"nmeRL2", "Equivalent circuit RL"},
        {"nmeERL2", "Equivalent circuit RL voltage"},
        {"nmeIRL2", "Equivalent circuit RL current"},
        {"nmePRL2", "Equivalent circuit RL power"},
        {"nmeBuffer1", "Comment 1"},
        {"nmeBuffer2", "Comment 2"},
        {"btnBuffer1", "Comment 1 button"},
        {"btnBuffer2", "Comment 2 button"},
        {"sVolts", "Source voltage input"},
        {"btnSource", "Change source voltage"},
    };
    return names;
}

} // namespace

std::string accessibleName(const std::string& control, const std::string& caption) {
    if (const auto named = namedControls().find(control); named != namedControls().end()) {
        return named->second;
    }
    if (startsWith(control, "nme")) {
        const std::string rest = control.substr(3);
        if (isElement(rest)) {
            return element(rest);
        }
        static const std::map<char, std::string> quantities = {
            {'E', " voltage"}, {'I', " current"}, {'P', " power"}};
        if (const auto quantity = quantities.find(rest.empty() ? ' ' : rest.front());
            quantity != quantities.end() && isElement(rest.substr(1))) {
            return element(rest.substr(1)) + quantity->second;
        }
    }
    if (startsWith(control, "s") && isElement(control.substr(1))) {
        return control.substr(1) + " input";
    }
    if (startsWith(control, "btn") && isElement(control.substr(3)) && caption == "RadioButton1") {
        return "Change " + control.substr(3);
    }
    return caption;
}

std::string accessibleDescription(const std::string& control) {
    if (control == "sVolts") {
        return "In volts. Read-only until Change source voltage is selected.";
    }
    if (startsWith(control, "s") && isElement(control.substr(1))) {
        return "In kilo-ohms. Read-only until Change " + control.substr(1) + " is selected.";
    }
    if (control == "btnSource") {
        return "Clears the computations and unlocks the source voltage input for typing.";
    }
    if (startsWith(control, "btn") && isElement(control.substr(3))) {
        return "Clears the computations and unlocks the " + control.substr(3) +
               " input for typing.";
    }
    return {};
}

} // namespace app
