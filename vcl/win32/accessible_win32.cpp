// The IAccessible object each control answers WM_GETOBJECT with. It reads the
// window each time it is asked (caption, text, style, check mark), so a
// screen reader always hears what the student sees. A client may hold the
// object longer than the window lives: once the window has gone every
// question is answered with CO_E_OBJNOTCONNECTED. Calls arrive on the
// window's own thread (the program's apartment), one at a time.

#include "accessible_win32.h"

#include <oleacc.h>

#include <new>

namespace vcl::native {

namespace {

// The controls expose no child elements, so CHILDID_SELF is the one id the questions accept;
// another id or variant type gets E_INVALIDARG.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A BSTR for the caller, or null for nothing to tell (S_FALSE).
HRESULT giveText(const std::wstring& text, BSTR* out) {
    // The caller's pointer is left untouched here; it is already null because check() cleared it
    // before the text was read.
    if (text.empty()) {
        return S_FALSE;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

std::wstring windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) {
        return {};
    }
    // One place more than the length, for the terminating null that GetWindowTextW writes. For the
    // caption "Go" the length is 2, the buffer holds 3, and the resize to the 2 copied characters
    // drops the null again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace

// COM interfaces have no virtual destructor by design: an object is deleted
// only by its own Release, never through an interface pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class ControlAccessible final : public IAccessible {
public:
    // Only the address of the description is kept, so a name changed later through describe() is
    // heard at the next question. The count starts at one, which is the reference the control
    // itself holds.
    ControlAccessible(HWND hwnd, const Described& described)
        : hwnd_(hwnd), described_(&described) {}
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    // Clients may still hold references after this, so the object stays alive but forgets both the
    // window and the description, which may be freed soon after. From here on connected() is
    // false.
    void disconnect() {
        hwnd_ = nullptr;
        described_ = nullptr;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            // The caller receives a reference of its own and must release it.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local because the members are gone once the object has
        // deleted itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: screen readers call the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        // Zero says there is no type information, in keeping with the other IDispatch methods,
        // which answer E_NOTIMPL.
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info != nullptr) {
            *info = nullptr;
        }
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible. The parent is the form's client area, whose children
    // (the controls' windows) Windows lists itself.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) {
            return E_POINTER;
        }
        *parent = nullptr;
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        // The parent is asked for afresh through Windows, so no reference to it is held here. If
        // it can't be had, the answer is null with S_FALSE rather than an error.
        const HWND form = GetParent(hwnd_);
        if (form == nullptr || FAILED(AccessibleObjectFromWindow(
                                   form, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IDispatch),
                                   reinterpret_cast<void**>(parent)))) {
            *parent = nullptr;
            return S_FALSE;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return connected() ? S_OK : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
        if (child == nullptr) {
            return E_POINTER;
        }
        *child = nullptr;
        // With a child count of zero no child id can be valid, so the id isn't looked at.
        return connected() ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return answerText(child, name, [this] {
            return described_->name.empty() ? windowText(hwnd_) : described_->name;
        });
    }
    // Only an edit box has a value: its text as the window holds it, even
    // when empty.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // answerText isn't used here, since it would turn an empty text into S_FALSE. An empty
        // edit box answers with an empty BSTR and S_OK, so a client can tell "empty" from "has no
        // value".
        const HRESULT checked = check(child, value);
        if (checked != S_OK) {
            return checked;
        }
        if (described_->role != ROLE_SYSTEM_TEXT) {
            return DISP_E_MEMBERNOTFOUND;
        }
        const std::wstring text = windowText(hwnd_);
        *value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *value != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return answerText(child, description, [this] { return described_->description; });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return answerNumber(child, role, [this] { return described_->role; });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return answerNumber(child, state, [this] { return currentState(); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        // The empty text makes giveText answer S_FALSE, but going through answerText still reports
        // a null pointer, a lost window or a wrong child id first. The help topic, the shortcut
        // and the default action work the same way.
        return answerText(child, help, [] { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        if (topic == nullptr) {
            return E_POINTER;
        }
        *topic = 0;
        return answerText(child, file, [] { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return answerText(child, shortcut, [] { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) {
            return E_POINTER;
        }
        VariantInit(focus);
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        // GetFocus knows only the focus of the calling thread, so this comparison relies on the
        // calls arriving on the window's own thread.
        if (GetFocus() != hwnd_) {
            return S_FALSE;
        }
        focus->vt = VT_I4;
        focus->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) {
            return E_POINTER;
        }
        VariantInit(selection);
        return connected() ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return answerText(child, action, [] { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT child) override {
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        return isSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
            return E_POINTER;
        }
        *left = *top = *width = *height = 0;
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        RECT r{};
        if (!isSelf(child)) {
            return E_INVALIDARG;
        }
        // The rectangle is in screen coordinates, as IAccessible expects, but gives edges instead
        // of a size: left 100 and right 180 become left 100 and width 80. The four results were
        // set to zero above, so a failure leaves no stale numbers with the caller.
        if (!GetWindowRect(hwnd_, &r)) {
            return HRESULT_FROM_WIN32(GetLastError());
        }
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    // No children to go to; the siblings are the parent's to tell.
    HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT start, VARIANT* end) override {
        if (end == nullptr) {
            return E_POINTER;
        }
        VariantInit(end);
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        // S_FALSE with an empty variant means there is nothing in that direction.
        return isSelf(start) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
        if (hit == nullptr) {
            return E_POINTER;
        }
        VariantInit(hit);
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        RECT r{};
        // PtInRect counts the left and top edges as inside but not the right and bottom ones: in a
        // window from 100 to 180, x = 179 hits and x = 180 doesn't.
        if (!GetWindowRect(hwnd_, &r) || !PtInRect(&r, POINT{x, y})) {
            return S_FALSE;
        }
        hit->vt = VT_I4;
        hit->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        return isSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~ControlAccessible() = default; // only Release deletes

    // Both tests are needed. destroy() destroys the window before it calls disconnect(), and in
    // between described_ is still set while IsWindow already says no. After disconnect() the null
    // description answers first.
    bool connected() const { return described_ != nullptr && IsWindow(hwnd_); }

    // S_OK when the question is about this control and can be answered.
    template <typename Out> HRESULT check(const VARIANT& child, Out* out) const {
        // The order matters: the pointer is tested before it is written, and the result is cleared
        // before any other failure can return, so the caller finds null beside every error but
        // E_POINTER.
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = {};
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        return isSelf(child) ? S_OK : E_INVALIDARG;
    }

    // read runs only after check() has passed, so the lambdas may use hwnd_ and described_ without
    // testing them again.
    template <typename Read> HRESULT answerText(const VARIANT& child, BSTR* out, Read read) const {
        const HRESULT checked = check(child, out);
        return checked == S_OK ? giveText(read(), out) : checked;
    }

    template <typename Read>
    HRESULT answerNumber(const VARIANT& child, VARIANT* out, Read read) const {
        if (out == nullptr) {
            return E_POINTER;
        }
        // Sets the variant to VT_EMPTY without freeing what it held, because an out parameter may
        // arrive uninitialised. The type becomes VT_I4 only once there is a number to give.
        VariantInit(out);
        if (!connected()) {
            return CO_E_OBJNOTCONNECTED;
        }
        if (!isSelf(child)) {
            return E_INVALIDARG;
        }
        out->vt = VT_I4;
        out->lVal = read();
        return S_OK;
    }

    // Built anew from the window at each question. A visible, enabled, read-only edit box with the
    // keyboard gives READONLY, FOCUSABLE and FOCUSED together; a visible, enabled label gives
    // READONLY alone. Callers must have checked the connection first, since described_ is used at
    // once.
    LONG currentState() const {
        const LONG role = described_->role;
        LONG state = 0;
        // IsWindowVisible looks at the parents too, so the controls of a hidden form are reported
        // as invisible.
        if (!IsWindowVisible(hwnd_)) {
            state |= STATE_SYSTEM_INVISIBLE;
        }
        if (!IsWindowEnabled(hwnd_)) {
            state |= STATE_SYSTEM_UNAVAILABLE;
        }
        // Only these two roles are asked for a check mark; BM_GETCHECK is a button message and
        // would mean nothing to an edit box or a label.
        if (role == ROLE_SYSTEM_RADIOBUTTON || role == ROLE_SYSTEM_CHECKBUTTON) {
            if (SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                state |= STATE_SYSTEM_CHECKED;
            }
        }
        const bool readOnlyBox =
            role == ROLE_SYSTEM_TEXT && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & ES_READONLY) != 0;
        // Labels and the status bar show text nobody types into, as Windows'
        // own static controls tell.
        if (readOnlyBox || role == ROLE_SYSTEM_STATICTEXT || role == ROLE_SYSTEM_STATUSBAR) {
            state |= STATE_SYSTEM_READONLY;
        }
        if (role != ROLE_SYSTEM_STATICTEXT && role != ROLE_SYSTEM_STATUSBAR) {
            state |= STATE_SYSTEM_FOCUSABLE;
            if (GetFocus() == hwnd_) {
                state |= STATE_SYSTEM_FOCUSED;
            }
        }
        return state;
    }

    LONG references_ = 1; // the control's own, until its window goes
    HWND hwnd_;
    const Described* described_;
};
#pragma GCC diagnostic pop

LRESULT answerClientObject(ControlAccessible*& object, HWND hwnd, const Described& described,
                           WPARAM wParam) {
    if (object == nullptr) {
        // The nothrow form turns a lack of memory into an error code, so that this allocation
        // throws no exception through the window procedure.
        object = new (std::nothrow) ControlAccessible(hwnd, described);
        if (object == nullptr) {
            return E_OUTOFMEMORY;
        }
    }
    // The client gets its own reference through the returned value, so the one in `object` stays
    // with the control and serves the next request. wParam must be the one that came with
    // WM_GETOBJECT.
    return LresultFromObject(__uuidof(IAccessible), wParam, object);
}

void disconnect(ControlAccessible*& object) {
    if (object != nullptr) {
        // The object is disconnected before it is released, because Release may delete it when no
        // client holds it. Setting the pointer to null makes a second call harmless, and a control
        // that was never asked for its object passes through here with null.
        object->disconnect();
        object->Release();
        object = nullptr;
    }
}

} // namespace vcl::native
