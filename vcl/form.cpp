#include "form.h"

#include <algorithm>
#include <cmath>

namespace vcl {

TForm::TForm() : window_(native::createWindow()) {}

TForm::~TForm() {
    controls_.clear();
    native::destroy(window_);
}

void TForm::SetCaption(const std::string& caption) {
    native::setWindowCaption(window_, caption);
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    const TRect shown = ScaledRect(TRect{0, 0, width, height});
    native::setWindowSize(window_, shown.width, shown.height);
}

void TForm::SetColor(TColor color) {
    native::setWindowColor(window_, color);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    native::setWindowFont(window_, font, zoom_);
}

TRect TForm::ScaledRect(const TRect& design) const {
    auto scale = [this](int pixels) { return static_cast<int>(std::lround(pixels * zoom_)); };
    const int left = scale(design.left), top = scale(design.top);
    const int right = scale(design.left + design.width);
    const int bottom = scale(design.top + design.height);
    return TRect{left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

void TForm::SetZoom(double zoom) {
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    native::setWindowFont(window_, font_, zoom_);
    SetClientSize(clientWidth_, clientHeight_);
    for (const auto& control : controls_) {
        control->ApplyZoom();
    }
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    tabOrder_ = order;
    std::vector<native::Widget*> widgets;
    for (TControl* control : order) {
        widgets.push_back(control->widget());
    }
    native::setTabOrder(widgets);
}

TControl* TForm::ControlOf(const native::Widget* widget) const {
    for (const auto& control : controls_) {
        if (control->widget() == widget) {
            return control.get();
        }
    }
    return nullptr;
}

void TForm::HandleUserEvent(const std::function<void()>& event) {
    if (userEvents_ != nullptr) {
        userEvents_->HandleUserEvent(event);
    } else {
        event(); // a window no application created: nothing to show errors with
    }
}

void TForm::NoteChange(TControl* control, TChange change) {
    if (userEvents_ != nullptr) {
        userEvents_->NoteChange(control, change);
    }
}

void TForm::Show() {
    native::showWindow(window_);
}

void TForm::Close() {
    native::closeWindow(window_);
}

} // namespace vcl
