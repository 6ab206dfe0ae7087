// The probe's request loop and its one-line JSON answers, the same for every
// edition; what a control shows comes from the edition's NativeView.

#include "tests/crosscheck/probe.h"
#include "tests/crosscheck/json.h"

#include "app/form2.h"

#include <charconv>
#include <cstdio>
#include <iostream>

namespace probe {

namespace {

const char* flag(bool value) {
    return value ? "true" : "false";
}

// A JSON number the same under every regional setting (std::to_string and
// printf write "1,000000" where the toolkit has set a comma locale).
std::string number(double value) {
    // to_chars writes the shortest text that reads back as the same double, at most 24 characters,
    // so the buffer always suffices. It adds no terminating NUL, hence the end pointer. 1.5 gives
    // "1.5" and 1.0 gives "1".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Optional facts that are unset leave out their keys, so a reader must tell a missing key from a
// false one. The keys come in a fixed order, and quoted() escapes line breaks, which keeps the
// answer on one line.
std::string json(const std::string& name, const ControlFacts& facts) {
    std::string out = "{\"name\":" + quoted(name) +
                      ",\"shown\":" + (facts.shown ? "true" : "false") +
                      ",\"enabled\":" + (facts.enabled ? "true" : "false");
    if (facts.checked) {
        out += std::string(",\"checked\":") + (*facts.checked ? "true" : "false");
    }
    // The fill stands for the whole edit box group: without it readOnly and text are not written,
    // even if a view has set them.
    if (facts.fill) {
        out += ",\"fill\":[" + std::to_string(facts.fill->red) + "," +
               std::to_string(facts.fill->green) + "," + std::to_string(facts.fill->blue) +
               "],\"readOnly\":" + (facts.readOnly ? "true" : "false") +
               ",\"text\":" + quoted(facts.text);
    }
    // Written only when true; a missing key means the keyboard is elsewhere.
    if (facts.focused) {
        out += ",\"focused\":true";
    }
    if (facts.caption) {
        out += ",\"caption\":" + quoted(*facts.caption) +
               ",\"need\":" + std::to_string(facts.need) +
               ",\"room\":" + std::to_string(facts.room);
    }
    if (const auto& b = facts.box) {
        out += ",\"box\":[" + std::to_string(b->left) + "," + std::to_string(b->top) + "," +
               std::to_string(b->width) + "," + std::to_string(b->height) + "]";
    }
    if (const auto& a = facts.accessible) {
        out += ",\"accessible\":{\"name\":" + quoted(a->name) + ",\"role\":" + quoted(a->role) +
               ",\"value\":" + quoted(a->value) + ",\"unavailable\":" + flag(a->unavailable) +
               ",\"checked\":" + flag(a->checked) + ",\"readOnly\":" + flag(a->readOnly) + "}";
    }
    if (facts.handle) {
        out += ",\"handle\":" + std::to_string(*facts.handle);
    }
    return out + "}";
}

// The name must match exactly, case included, and the first match wins. The form keeps ownership
// of the control returned; null means no control has that name.
vcl::TControl* find(vcl::TForm& form, const std::string& name) {
    for (const auto& control : form.controls()) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

} // namespace

// A last line without a line break still counts as a request; false comes only when nothing is
// left to read.
bool NativeView::nextRequest(std::string& line) {
    return static_cast<bool>(std::getline(std::cin, line));
}

int serve(vcl::TApplication& application, vcl::TForm& form, NativeView& view) {
    std::vector<std::string> errors;
    // The handler holds the local list by reference, so it is meant for the time serve runs.
    // Errors raised by a click or by typing gather here until the next state request.
    application.SetErrorBox(
        [&errors](const std::string&, const std::string& text) { errors.push_back(text); });
    for (std::string line; view.nextRequest(line);) {
        // getline removes only the '\n'; a recorder that ends lines with CR LF would otherwise
        // leave a '\r' on the control's name or the typed text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Without a space this is npos and substr takes the whole line as the verb. An empty line
        // gives an empty verb and is answered too, so requests and answers stay paired.
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        std::string answer = "ok";
        if (verb == "state") {
            answer = "{\"controls\":[";
            for (const auto& control : form.controls()) {
                // A '[' at the end means the array has just been opened, so no comma is due. Each
                // element ends in '}' or a quote, so the test cannot mistake one for the opening;
                // the arrays below use it too.
                answer +=
                    (answer.back() == '[' ? "" : ",") + json(control->Name(), view.facts(*control));
            }
            answer += "],\"working\":[";
            // The working lines exist only on TForm2; for another form the array stays empty.
            if (const auto* form2 = dynamic_cast<const TForm2*>(&form)) {
                const std::string text = form2->working.text();
                // Each '\n' closes one entry: "a\nb\n" gives "a" and "b", and an empty line gives
                // an empty string.
                for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos;
                     at = end + 1) {
                    answer += (answer.back() == '[' ? "" : ",") + quoted(text.substr(at, end - at));
                }
            }
            std::string status;
            for (const auto& control : form.controls()) {
                if (auto* bar = dynamic_cast<vcl::TStatusBar*>(control.get())) {
                    status = view.statusText(*bar);
                }
            }
            answer += "],\"status\":" + quoted(status) + ",\"zoom\":" + number(form.Zoom()) +
                      ",\"errors\":[";
            for (const std::string& error : errors) {
                answer += (answer.back() == '[' ? "" : ",") + quoted(error);
            }
            answer += "]}";
            // Cleared once written, so each error box appears in exactly one state.
            errors.clear();
        } else if (verb == "keys") {
            view.keys(space == std::string::npos ? "" : line.substr(space + 1));
        } else if (verb == "click" || verb == "type") {
            // For "type sR1 12 5" space is 4 and nameEnd 8, so the name is "sR1" and the text "12
            // 5", its inner space kept. For "click sR1" nameEnd is npos, and the oversized count
            // makes substr run to the end of the line.
            const std::size_t nameEnd = line.find(' ', space + 1);
            vcl::TControl* control = find(form, line.substr(space + 1, nameEnd - space - 1));
            if (control == nullptr) {
                answer = "no such control";
            } else if (verb == "click") {
                view.click(*control);
            } else {
                view.type(*control, nameEnd == std::string::npos ? "" : line.substr(nameEnd + 1));
            }
        } else {
            answer = "unknown request";
        }
        // The flush matters: the recorder waits for this line before it goes on, and output to a
        // pipe would otherwise sit in the buffer.
        std::cout << answer << '\n' << std::flush;
    }
    return 0;
}

std::string option(int argc, char* argv[], const std::string& name, const std::string& otherwise) {
    // Stops one short of the end because a name needs a value after it: a trailing "--lang" yields
    // otherwise. If an option is repeated, the first one counts.
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) {
            return argv[i + 1];
        }
    }
    return otherwise;
}

} // namespace probe
