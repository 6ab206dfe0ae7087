#pragma once

// A property member in the toolkit's style: `box->Text = "13.7 K";` calls the
// owner's setter, `std::string s = box->Text;` its getter. It holds only the
// owner's address, so a control's properties live as long as the control.

namespace vcl {

template <class Owner, class T, auto Getter, auto Setter> class Property {
public:
    explicit Property(Owner* owner) : owner_(owner) {}
    Property(const Property&) = delete;

    Property& operator=(const T& value) {
        (owner_->*Setter)(value);
        return *this;
    }
    // `a->Text = b->Text` copies the value, not the property.
    Property& operator=(const Property& other) { return *this = static_cast<T>(other); }

    operator T() const { return (owner_->*Getter)(); }
    T operator()() const { return (owner_->*Getter)(); }

private:
    Owner* owner_;
};

} // namespace vcl
