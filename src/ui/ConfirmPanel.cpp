#include "ui/ConfirmPanel.h"

#include <utility>

namespace varnholt {

namespace {
struct State {
    bool shown = false;
    bool showCancel = true;
    std::string text;
    std::string confirmLabel = "确定";
    std::string cancelLabel = "取消";
    ConfirmPanel::Callback onConfirm;
    ConfirmPanel::Callback onCancel;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void ConfirmPanel::show(const std::string& text, Callback onConfirm, const std::string& confirmLabel,
                        const std::string& cancelLabel, bool showCancel, Callback onCancel) {
    auto& s = state();
    s.text = text;
    s.onConfirm = std::move(onConfirm);
    s.onCancel = std::move(onCancel);
    s.confirmLabel = confirmLabel;
    s.cancelLabel = cancelLabel;
    s.showCancel = showCancel;
    s.shown = true;
}

void ConfirmPanel::hide() { state().shown = false; }
bool ConfirmPanel::isShown() { return state().shown; }
const std::string& ConfirmPanel::text() { return state().text; }
const std::string& ConfirmPanel::confirmLabel() { return state().confirmLabel; }
const std::string& ConfirmPanel::cancelLabel() { return state().cancelLabel; }
bool ConfirmPanel::cancelShown() { return state().showCancel; }

void ConfirmPanel::tapConfirm() {
    auto& s = state();
    if (!s.shown) return;
    s.shown = false;
    if (!s.onConfirm) return;
    s.onCancel = nullptr;
    auto cb = std::exchange(s.onConfirm, nullptr);
    cb();
}

void ConfirmPanel::tapCancel() {
    auto& s = state();
    if (!s.shown || !s.showCancel) return;
    s.shown = false;
    if (!s.onCancel) return;
    s.onConfirm = nullptr;
    auto cb = std::exchange(s.onCancel, nullptr);
    cb();
}

}  // namespace varnholt
