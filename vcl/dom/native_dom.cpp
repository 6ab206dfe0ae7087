// The web backend: each control an element of the page, absolutely placed on
// the window's area and named by its id after the control; edit boxes are
// <input>s, option buttons real radio inputs whose checked state the program
// sets (no shared name, so the browser groups nothing), the error box a modal
// dialog of the page (page.js). A click reaches the program through page.js,
// which calls ladderClick with the button's number. What the backend keeps
// lives in its widgets and in the one Page below.
//
// An option button's (or the check box's) 13-pixel mark is too small a target
// for a finger or an unsteady hand, and a native mark in a larger box is drawn
// larger. So each holds two inputs: the mark the student sees, inert (no
// focus, no clicks, nothing for a screen reader), and over it a transparent
// input that takes the focus and the clicks and is what assistive technology
// reads, as large as the caption's whole row. The page (page.js) grows it to
// a target a finger hits where no other control is, at the scale it shows the
// window at. The picture stays what it was.

#include "native.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace vcl::native {

struct Widget {
    Kind kind = Kind::Label;
    val element = val::undefined(); // the positioned element, id = control name
    val input = val::undefined();   // what takes focus and clicks: <input> or <button>
    val mark = val::undefined();    // an option button's or check box's drawn mark
    Clicked clicked;                // a button's user clicks
    TRect bounds;                   // where it is shown, on the window's area
    bool isWindow = false;
};

namespace {

// The page's buttons, by the number page.js passes to ladderClick, and its
// controls in tab order (where the keyboard can be).
struct Page {
    std::vector<Widget*> buttons;
    std::vector<Widget*> tabOrder;
};

Page& page() {
    static Page thePage;
    return thePage;
}

val document() {
    return val::global("document");
}

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string css(const TRgb& rgb) {
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + ")";
}

std::string css(TColor color) {
    return css(rgbOf(color));
}

void setStyle(const val& element, const char* property, const std::string& value) {
    element["style"].set(property, value);
}

// The face with its metric-compatible stand-ins, so the page lays out the
// same where "Times New Roman" or "Tahoma" is missing (Linux, ChromeOS).
std::string cssFont(const TFont& font, double zoom) {
    const std::string family = font.Name.find("Times") != std::string::npos
                                   ? "'Times New Roman', 'Liberation Serif', Tinos, serif"
                                   : "Tahoma, 'DejaVu Sans', Verdana, sans-serif";
    return std::string(font.Italic ? "italic " : "") + (font.Bold ? "bold " : "") +
           px(pixelHeight(font, zoom)) + " " + family;
}

// The sunken border of every box and the tiles around it, as inset shadows:
// each ring a band as wide as all the rings up to it, the outer ones listed
// first, so they are drawn over the wider inner ones.
std::string bevelShadows(TBevel bevel) {
    std::string shadows;
    int width = 0;
    for (const TRing& ring : bevelRings(bevel)) {
        width += ring.width;
        shadows += (shadows.empty() ? "inset " : ", inset ") + px(width) + " " + px(width) +
                   " 0 0 " + css(ring.topLeft) + ", inset " + px(-width) + " " + px(-width) +
                   " 0 0 " + css(ring.bottomRight);
    }
    return shadows;
}

bool hasMark(const Widget* widget) {
    return !widget->mark.isUndefined();
}

} // namespace

// The page shows the window's start state drawn from HTML until the program
// is loaded; the program's own elements take its place.
Widget* createWindow() {
    val::global("ladderTakeOver")();
    auto* window = new Widget;
    window->element = document().call<val>("getElementById", std::string("form"));
    window->isWindow = true;
    // The look's numbers that the page's style sheet (ladder.css) draws with,
    // so that they stand in one place, the layer's.
    const std::pair<const char*, std::string> look[] = {
        {"--mark-size", px(kMarkSize)},
        {"--mark-gap", px(kMarkGap)},
        {"--greyed-text", css(kGreyedText)},
        {"--status-face", css(kStatusBarFace)},
    };
    for (const auto& [name, value] : look) {
        window->element["style"].call<void>("setProperty", std::string(name), value);
    }
    return window;
}

Widget* createControl(Widget* window, Kind kind, const std::string& name,
                      const std::string& caption, TBevel bevel, Clicked clicked) {
    auto* w = new Widget;
    w->kind = kind;
    w->clicked = std::move(clicked);
    auto create = [](const char* tag) { return document().call<val>("createElement", val(tag)); };
    switch (kind) {
    case Kind::Edit:
        w->element = create("input");
        w->element.set("type", "text");
        w->element.set("className", "edit");
        w->element.set("spellcheck", false);
        setStyle(w->element, "boxShadow", bevelShadows(bevel));
        setStyle(w->element, "paddingLeft", px(bevelWidth(bevel) + 1));
        setStyle(w->element, "paddingRight", px(bevelWidth(bevel) + 1));
        w->input = w->element;
        break;
    case Kind::Label:
        w->element = create("span");
        w->element.set("className", "label");
        w->element.set("textContent", caption);
        break;
    case Kind::Option:
    case Kind::Check: {
        // The mark first: it is the label's control, so hovering and pressing
        // anywhere on the row show on it as they did on a lone input.
        const char* type = kind == Kind::Option ? "radio" : "checkbox";
        w->element = create("label");
        w->element.set("className", "option");
        w->mark = create("input");
        w->mark.set("type", type);
        w->mark.set("className", "mark");
        w->mark.call<void>("setAttribute", val("inert"), val(""));
        w->element.call<void>("appendChild", w->mark);
        w->input = create("input");
        w->input.set("type", type);
        w->input.set("className", "target");
        // Named by its caption unless the program describes it otherwise; the
        // caption itself is then only a picture (a selector's is cut off).
        w->input.call<void>("setAttribute", val("aria-label"), val(caption));
        w->element.call<void>("appendChild", w->input);
        val text = create("span");
        text.set("textContent", caption);
        text.call<void>("setAttribute", val("aria-hidden"), val("true"));
        w->element.call<void>("appendChild", text);
        break;
    }
    case Kind::Push:
        w->element = create("button");
        w->element.set("className", "push");
        w->element.set("textContent", caption);
        w->input = w->element;
        break;
    case Kind::StatusBar:
        w->element = create("div");
        w->element.set("className", "status");
        break;
    }
    w->element.set("id", name);
    if (!w->input.isUndefined() && isButton(kind)) {
        w->input["dataset"].set("control", static_cast<int>(page().buttons.size()));
        page().buttons.push_back(w);
    }
    window->element.call<void>("appendChild", w->element);
    return w;
}

void destroy(Widget* widget) {
    if (widget == nullptr) {
        return;
    }
    std::replace(page().buttons.begin(), page().buttons.end(), widget,
                 static_cast<Widget*>(nullptr));
    std::erase(page().tabOrder, widget);
    if (!widget->element.isUndefined() && !widget->isWindow) {
        widget->element.call<void>("remove");
    }
    delete widget;
}

void setWindowCaption(Widget*, const std::string& caption) {
    document().set("title", caption);
}

void setWindowSize(Widget* window, int width, int height) {
    setStyle(window->element, "width", px(width));
    setStyle(window->element, "height", px(height));
    val::global("ladderFit")();
}

void setWindowColor(Widget* window, TColor color) {
    setStyle(window->element, "backgroundColor", css(color));
}

void setWindowFont(Widget* window, const TFont& font, double zoom) {
    setStyle(window->element, "font", cssFont(font, zoom));
    setStyle(window->element, "color", css(font.Color));
}

void showWindow(Widget* window) {
    setStyle(window->element, "visibility", "visible");
}

// The program ends: the page says so, with a way to start it again.
void closeWindow(Widget*) {
    val::global("ladderEnded")();
}

void setVisible(Widget* widget, bool visible) {
    setStyle(widget->element, "display", visible ? "" : "none");
}

void setEnabled(Widget* widget, bool enabled) {
    if (!widget->input.isUndefined()) {
        widget->input.set("disabled", !enabled);
    }
    if (hasMark(widget)) {
        widget->mark.set("disabled", !enabled);
    }
    widget->element["classList"].call<void>("toggle", val("disabled"), val(!enabled));
}

void setBounds(Widget* widget, const TRect& shown, double) {
    widget->bounds = shown;
    setStyle(widget->element, "left", px(shown.left));
    setStyle(widget->element, "top", px(shown.top));
    setStyle(widget->element, "width", px(shown.width));
    setStyle(widget->element, "minWidth", "");
    setStyle(widget->element, "maxWidth", "");
    setStyle(widget->element, "height", px(shown.height));
}

// The row as wide as its caption needs as the browser draws it, between its
// own width and its reach.
void setCaptionReach(Widget* widget, int reach, double) {
    setStyle(widget->element, "minWidth", px(widget->bounds.width));
    setStyle(widget->element, "width", "max-content");
    setStyle(widget->element, "maxWidth", px(reach));
}

void placeLabel(Widget* widget, int left, int top, double) {
    setStyle(widget->element, "left", px(left));
    setStyle(widget->element, "top", px(top));
}

void setFont(Widget* widget, const TFont& font, double zoom) {
    setStyle(widget->element, "font", cssFont(font, zoom));
    setStyle(widget->element, "color", css(font.Color));
}

std::string text(const Widget* widget) {
    return widget->input["value"].as<std::string>();
}

void setText(Widget* widget, const std::string& text) {
    // (An unfocused box shows its text from the start; touching its scroll
    // position here would make the browser lay the page out at every write.)
    widget->input.set("value", text);
}

void setEditColor(Widget* widget, TColor color) {
    setStyle(widget->element, "backgroundColor", css(color));
}

void setStatusText(Widget* widget, const std::string& text) {
    widget->element.set("textContent", text);
}

void setReadOnly(Widget* widget, bool readOnly) {
    widget->input.set("readOnly", readOnly);
}

void setPlaceholder(Widget* widget, const std::string& text) {
    widget->input.set("placeholder", text);
}

void setButtonColor(Widget* widget, TColor color) {
    setStyle(widget->element, "backgroundColor", css(color));
}

void showMark(Widget* widget, bool checked) {
    widget->input.set("checked", checked);
    if (hasMark(widget)) {
        widget->mark.set("checked", checked);
    }
}

void describe(Widget* widget, const std::string& name, const std::string& description) {
    val target = widget->input.isUndefined() ? widget->element : widget->input;
    if (!name.empty()) {
        target.call<void>("setAttribute", val("aria-label"), val(name));
    }
    if (!description.empty()) {
        target.call<void>("setAttribute", val("aria-description"), val(description));
        widget->element.set("title", description);
    }
}

// The page's live region, polite: what an action has just done.
void announce(Widget*, const std::string& message) {
    val::global("ladderAnnounce")(message);
}

// The page's order is the tab order: the controls are placed absolutely, so
// moving their elements changes nothing on the screen.
void setTabOrder(const std::vector<Widget*>& order) {
    page().tabOrder = order;
    for (Widget* widget : order) {
        widget->element["parentNode"].call<void>("appendChild", widget->element);
    }
}

void initialize() {}

void run(Widget* mainWindow) {
    showWindow(mainWindow);
    val::global("ladderReady")();
}

void showErrorBox(Widget*, const std::string& title, const std::string& text) {
    val::global("ladderShowError")(title, text);
}

std::string programPath() {
    return "Ladder";
}

Widget* focusedWidget() {
    const val active = document()["activeElement"];
    for (Widget* widget : page().tabOrder) {
        if (!widget->input.isUndefined() && widget->input.strictlyEquals(active)) {
            return widget;
        }
    }
    return nullptr;
}

void setFocus(Widget* widget) {
    val::global("ladderFocus")(widget->input, false);
}

void focusForTyping(Widget* widget) {
    val::global("ladderFocus")(widget->input, true);
}

// A user's click (or Space) on the button page.js numbered.
extern "C" EMSCRIPTEN_KEEPALIVE void ladderClick(int number) {
    const std::vector<Widget*>& buttons = page().buttons;
    if (number < 0 || static_cast<std::size_t>(number) >= buttons.size()) {
        return;
    }
    if (Widget* button = buttons[static_cast<std::size_t>(number)]; button != nullptr) {
        button->clicked();
    }
}

} // namespace vcl::native
