// A screen reader's view of the running program, from a process of its own:
// finds the program's window (class "LadderForm"), asks each child window
// for its accessible object through MSAA, as screen readers do, and prints
// one JSON line a control:
//
//   {"handle":N,"id":N,"text":"...","result":"0x00000000","name":"...",
//    "role":N,"value":"...","state":N}
//
// (name, value: null when the object tells none; result: what
// AccessibleObjectFromWindow returned). The exit status is 1 when there is no
// window to read.
//
//   msaa_client.exe

#include "tests/crosscheck/json.h"

#include <objbase.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t* text, int length) {
    if (text == nullptr || length <= 0) {
        return {};
    }
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

// A BSTR answer as JSON: null unless the object answered S_OK.
using probe::quoted;

std::string textAnswer(HRESULT result, BSTR text) {
    std::string out = "null";
    if (result == S_OK) {
        out = quoted(utf8(text, text != nullptr ? static_cast<int>(SysStringLen(text)) : 0));
    }
    SysFreeString(text);
    return out;
}

std::string numberAnswer(HRESULT result, VARIANT& number) {
    const std::string out =
        result == S_OK && number.vt == VT_I4 ? std::to_string(number.lVal) : "null";
    VariantClear(&number);
    return out;
}

std::string hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

std::string describe(HWND child) {
    wchar_t text[1024];
    const int length = GetWindowTextW(child, text, 1024);
    std::string line = "{\"handle\":" + std::to_string(reinterpret_cast<std::uintptr_t>(child)) +
                       ",\"id\":" + std::to_string(GetDlgCtrlID(child)) +
                       ",\"text\":" + quoted(utf8(text, length));
    IAccessible* accessible = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible));
    line += ",\"result\":\"" + hex(found) + "\"";
    if (SUCCEEDED(found) && accessible != nullptr) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr, value = nullptr;
        VARIANT role, state;
        VariantInit(&role);
        VariantInit(&state);
        // Each answer is read only after its call has filled it.
        const HRESULT named = accessible->get_accName(self, &name);
        line += ",\"name\":" + textAnswer(named, name);
        const HRESULT roled = accessible->get_accRole(self, &role);
        line += ",\"role\":" + numberAnswer(roled, role);
        const HRESULT valued = accessible->get_accValue(self, &value);
        line += ",\"value\":" + textAnswer(valued, value);
        const HRESULT stated = accessible->get_accState(self, &state);
        line += ",\"state\":" + numberAnswer(stated, state);
        accessible->Release();
    }
    return line + "}";
}

BOOL CALLBACK collect(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

} // namespace

int main() {
    const HWND window = FindWindowW(L"LadderForm", nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "no window of class LadderForm\n");
        return 1;
    }
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(started)) {
        std::fprintf(stderr, "COM did not start: %s\n", hex(started).c_str());
        return 1;
    }
    std::vector<HWND> children;
    EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&children));
    for (const HWND child : children) {
        std::printf("%s\n", describe(child).c_str());
    }
    std::fflush(stdout);
    CoUninitialize();
    return children.empty() ? 1 : 0;
}
