// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible_names.h"

#include <string>

#include <objbase.h>
#include <oleacc.h>

#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

// Annotates control windows with names taken from a table of controls, through COM's accessibility
// property service. The annotator acquires the service once, when it is built, and each call
// passes through that one pointer, so both calls turn into no-ops if it was not obtained.
// NameControls and ForgetNames walk the same table and skip the same nameless controls, so that
// what one sets the other clears.
class AccPropServicesAnnotator final : public NameAnnotator {
public:
    AccPropServicesAnnotator() {
        // Any apartment will do: a thread that already has another keeps it.
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        void* services = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &services))) {
            services_ = static_cast<IAccPropServices*>(services);
        }
    }
    ~AccPropServicesAnnotator() override {
        // The interface must go before COM is shut down, since releasing it afterwards would call
        // into a library that may be unloaded.
        if (services_ != nullptr) services_->Release();
        // Only a successful start is balanced; a thread already in another apartment made it fail
        // and added no count to undo.
        if (comStarted_) CoUninitialize();
    }
    AccPropServicesAnnotator(const AccPropServicesAnnotator&) = delete;
    AccPropServicesAnnotator& operator=(const AccPropServicesAnnotator&) = delete;

    void Name(HWND control, std::wstring_view name) override {
        if (services_ == nullptr) return;
        // A view need not end in a null character, which the call below relies on.
        const std::wstring text(name);
        services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_NAME, text.c_str());
    }

    void Forget(HWND control) override {
        if (services_ == nullptr) return;
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  &PROPID_ACC_NAME, 1);
    }

private:
    bool comStarted_ = false;
    IAccPropServices* services_ = nullptr;
};

}  // namespace

std::unique_ptr<NameAnnotator> SystemNameAnnotator() {
    return std::make_unique<AccPropServicesAnnotator>();
}

void NameControls(NameAnnotator& annotator, const std::vector<ControlWindow>& controls, i18n::Language language) {
    for (const auto& [control, window] : controls) {
        const std::string name = AccessibleName(*control, language);
        if (!name.empty()) annotator.Name(window, Widen(name));
    }
}

void ForgetNames(NameAnnotator& annotator, const std::vector<ControlWindow>& controls, i18n::Language language) {
    for (const auto& [control, window] : controls) {
        // Only whether a name exists matters here, not its wording.
        if (!AccessibleName(*control, language).empty()) annotator.Forget(window);
    }
}

}  // namespace tubepi::win32
