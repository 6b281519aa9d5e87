#include "ui/Alert.h"

#include <utility>

namespace varnholt {

namespace {
struct State {
    bool shown = false;
    bool locked = false;
    bool confirmOnMask = true;
    std::string text;
    std::string label = "确定";
    Alert::Callback onConfirm;
};
State& state() {
    static State s;
    return s;
}
void confirm() {
    auto& s = state();
    s.shown = false;
    auto cb = std::exchange(s.onConfirm, nullptr);  // forgotten first: it runs once
    if (cb) cb();
}
}  // namespace

void Alert::show(const std::string& text, Callback onConfirm, bool, const std::string& confirmLabel,
                 bool confirmWhenClickMask) {
    auto& s = state();
    s.text = text;
    s.onConfirm = std::move(onConfirm);
    s.label = confirmLabel;
    s.confirmOnMask = confirmWhenClickMask;
    s.shown = true;
}

void Alert::lock() { state().locked = true; }
void Alert::clear() { state() = State{}; }
void Alert::hide() { state().shown = false; }
bool Alert::isShown() { return state().shown; }
const std::string& Alert::text() { return state().text; }
const std::string& Alert::confirmLabel() { return state().label; }
bool Alert::locked() { return state().locked; }

void Alert::tapConfirm() {
    if (!state().shown || state().locked) return;
    confirm();
}

void Alert::tapMask() {
    auto& s = state();
    if (!s.shown) return;
    if (s.confirmOnMask)
        confirm();
    else
        s.shown = false;
}

}  // namespace varnholt
