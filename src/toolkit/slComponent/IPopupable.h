#pragma once
// The popup contract. Every implementation is also a display object (the
// manager finds it through dynamic_cast). Every hide() removes the popup from
// PopupManager, detaches what it put on the shared mask and restores a mask
// alpha it changed to 0.5.
namespace varnholt {

class IPopupable {
public:
    virtual ~IPopupable() = default;
    // Showing this popup first hides every popup that is shown.
    [[nodiscard]] virtual bool overlap() const = 0;
    // While it is shown the shared mask stands below the highest such popup.
    [[nodiscard]] virtual bool overlapMask() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace varnholt
