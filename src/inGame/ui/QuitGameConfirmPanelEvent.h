#pragma once
// The answer of the give-up confirmation, dispatched on the panel: OK once the
// give-up has been reported (and before the partial reward is credited),
// CANEL when the player cancelled. No payload.
namespace varnholt {

class QuitGameConfirmPanelEvent {
public:
    QuitGameConfirmPanelEvent() = delete;
    static constexpr const char* OK = "QuitGameConfirmPanelEventOK";
    // Spelled as the event has always been named.
    static constexpr const char* CANEL = "CANEL";
};

}  // namespace varnholt
