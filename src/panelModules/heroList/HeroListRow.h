#pragma once
// What the three rows of the hero screen's lists share: the 392 × 92 text-area
// background (the only part the constructor builds), the content built on the
// first refresh, and the changed flag that makes a refresh redraw the row for
// a new data object. A refresh comes when the row's line comes into view and,
// for a shown row, at once when it gets another data object.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class AlphaGameBtn;
class HeroIcon;
class HeroInfo;
class HeroInfosContainer;

class HeroListRow : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 392;
    static constexpr int H = 92;

    void onShown() override { refresh(); }
    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] bool infoChanged() const { return _changed; }
    [[nodiscard]] const std::shared_ptr<HeroIcon>& heroIcon() const { return _icon; }
    // The transparent button under the row's content.
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& background() const { return _bgTap; }
    [[nodiscard]] bool disposed() const { return _disposed; }
    void dispose() override;
    // A half-dark cover of the whole row that takes its taps, with the text
    // centred on it in white (the bag's rows wear it too).
    [[nodiscard]] static std::shared_ptr<engine::Sprite> makeMask(const std::string& text);

protected:
    HeroListRow();
    void refresh();
    // A new data object: redrawn now when shown, else at the next onShown.
    void markChanged(bool shown);
    [[nodiscard]] virtual bool hasInfo() const = 0;
    virtual void buildContent() = 0;
    virtual void updateContent() = 0;
    virtual void onBackgroundTap() {}
    virtual void onIconTap() {}
    // Follows one hero (null: none; dropped on dispose): its grade and
    // equipment refresh the values of heroBlock(), its level the level and
    // the values, its line-up status calls onWorkingChange.
    void watchHero(const std::shared_ptr<HeroInfo>& hero);
    [[nodiscard]] virtual HeroInfosContainer* watchedBlock() const { return nullptr; }
    virtual void onWorkingChange() {}
    // Puts the new icon in the old one's place (the old one is released).
    void setIcon(std::shared_ptr<HeroIcon> icon);

private:
    bool _built = false;
    bool _changed = true;
    bool _disposed = false;
    std::shared_ptr<AlphaGameBtn> _bgTap;
    std::shared_ptr<HeroIcon> _icon;
    engine::ListenerHandle _bgListener, _iconListener;
    std::shared_ptr<HeroInfo> _watched;
    engine::ListenerHandle _gradeL, _equipL, _levelL, _workL;
};

}  // namespace varnholt
