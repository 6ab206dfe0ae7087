#include "app/accessibility.h"

#include <QHash>

namespace app {

namespace {

// "Req2" -> "R(eq2)"; the other elements keep their names.
QString element(const QString& name) {
    if (name.startsWith("Req")) {
        return "R(eq" + name.mid(3) + ")";
    }
    return name;
}

bool isElement(const QString& name) {
    static const QStringList elements = {"R1", "R2", "R3",   "R4",   "R5",   "R6",   "R7",
                                         "R8", "RL", "Req1", "Req2", "Req3", "Req4", "RT"};
    return elements.contains(name);
}

const QHash<QString, QString>& namedControls() {
    static const QHash<QString, QString> names = {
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

QString accessibleName(const QString& control, const QString& caption) {
    if (const auto named = namedControls().find(control); named != namedControls().end()) {
        return *named;
    }
    if (control.startsWith("nme")) {
        const QString rest = control.mid(3);
        if (isElement(rest)) {
            return element(rest);
        }
        static const QHash<QChar, QString> quantities = {
            {u'E', " voltage"}, {u'I', " current"}, {u'P', " power"}};
        if (quantities.contains(rest.front()) && isElement(rest.mid(1))) {
            return element(rest.mid(1)) + quantities[rest.front()];
        }
    }
    if (control.startsWith("s") && isElement(control.mid(1))) {
        return control.mid(1) + " input";
    }
    if (control.startsWith("btn") && isElement(control.mid(3)) && caption == "RadioButton1") {
        return "Change " + control.mid(3);
    }
    return caption;
}

QString accessibleDescription(const QString& control) {
    if (control == "sVolts") {
        return "In volts. Read-only until Change source voltage is selected.";
    }
    if (control.startsWith("s") && isElement(control.mid(1))) {
        return "In kilo-ohms. Read-only until Change " + control.mid(1) + " is selected.";
    }
    if (control == "btnSource") {
        return "Clears the computations and unlocks the source voltage input for typing.";
    }
    if (control.startsWith("btn") && isElement(control.mid(3))) {
        return "Clears the computations and unlocks the " + control.mid(3) + " input for typing.";
    }
    return {};
}

} // namespace app
