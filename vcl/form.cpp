/*
 * Keeps a window's layout in design pixels and passes the scaled result to a native window. That
 * window is null for a detached form, so native calls are guarded while the stored properties
 * still change. A zoom change sends the font and size again, has each control apply it, then
 * refits captions. User events go to the receiver if one is set.
 */
#include "form.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// An option button or check box: a mark, then the caption.
bool isMarked(const TControl& control) {
    return dynamic_cast<const TRadioButton*>(&control) != nullptr ||
           dynamic_cast<const TCheckBox*>(&control) != nullptr;
}

} // namespace

TForm::TForm(bool detached) : window_(detached ? nullptr : native::createWindow()) {}

TForm::~TForm() {
    // Controls go first, while the native window still exists. Left to member destruction, they
    // would go after it, when Qt has already deleted the window's child widgets.
    controls_.clear();
    if (window_ != nullptr) {
        native::destroy(window_);
    }
}

void TForm::SetCaption(const std::string& caption) {
    if (window_ != nullptr) {
        native::setWindowCaption(window_, caption);
    }
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    const TRect shown = ScaledRect(TRect{0, 0, width, height});
    if (window_ != nullptr) {
        native::setWindowSize(window_, shown.width, shown.height);
    }
}

void TForm::SetColor(TColor color) {
    if (window_ != nullptr) {
        native::setWindowColor(window_, color);
    }
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    if (window_ != nullptr) {
        native::setWindowFont(window_, font, zoom_);
    }
}

TRect TForm::ScaledRect(const TRect& design) const {
    auto scale = [this](int pixels) { return static_cast<int>(std::lround(pixels * zoom_)); };
    const int left = scale(design.left), top = scale(design.top);
    // The far edge is scaled, not the width: at zoom 1.5, left 3 and width 3 give edges 5 and 9,
    // so width 4. Rounding the width alone would give 5 and overlap a neighbour at 6, drawn at 9.
    const int right = scale(design.left + design.width);
    const int bottom = scale(design.top + design.height);
    return TRect{left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

int TForm::CaptionReach(const TControl& control) const {
    const TRect own = control.DesignBounds();
    const bool label = dynamic_cast<const TLabel*>(&control) != nullptr;
    if (!label && (!isMarked(control) || own.width <= kMarkSize + kMarkGap)) {
        return own.width;
    }
    constexpr int kClearance = 4;
    int reach = clientWidth_ - own.left;
    for (const auto& other : controls_) {
        const TRect rect = other->DesignBounds();
        // A row means any vertical overlap; boxes that merely touch don't count. With client width
        // 300, own left 20 and a neighbour at 150, the reach drops from 280 to 126.
        const bool sameRow = rect.top < own.top + own.height && own.top < rect.top + rect.height;
        if (other.get() != &control && sameRow && rect.left > own.left) {
            reach = std::min(reach, rect.left - own.left - kClearance);
        }
    }
    // A neighbour closer than the control's own right edge never makes it narrower.
    return std::max(own.width, reach);
}

void TForm::FitCaptions() {
    for (const auto& control : controls_) {
        if (!isMarked(*control)) {
            continue; // labels are as wide as their captions; push buttons keep their width
        }
        const int reach = CaptionReach(*control);
        const TRect design = control->DesignBounds();
        if (reach > design.width && window_ != nullptr) {
            const TRect shown = ScaledRect(TRect{design.left, design.top, reach, design.height});
            native::setCaptionReach(control->widget(), shown.width, zoom_);
        }
    }
}

void TForm::SetZoom(double zoom) {
    if (zoom == zoom_) {
        return;
    }
    // Set before anything below, since ScaledRect and the controls' layout depend on it.
    zoom_ = zoom;
    if (window_ != nullptr) {
        native::setWindowFont(window_, font_, zoom_);
    }
    SetClientSize(clientWidth_, clientHeight_);
    for (const auto& control : controls_) {
        control->ApplyZoom();
    }
    // Comes last: placing a control through the Qt backend's setBounds resets its reach to 0,
    // which would undo an earlier fit.
    FitCaptions();
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    tabOrder_ = order;
    std::vector<native::Widget*> widgets;
    for (TControl* control : order) {
        widgets.push_back(control->widget());
    }
    if (window_ != nullptr) {
        native::setTabOrder(widgets);
    }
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
    FitCaptions();
    if (window_ != nullptr) {
        native::showWindow(window_);
    }
}

void TForm::Close() {
    if (window_ != nullptr) {
        native::closeWindow(window_);
    }
}

} // namespace vcl
