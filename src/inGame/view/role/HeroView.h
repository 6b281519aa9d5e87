#pragma once
// The player's side of the field and the grid's blocks. Hero views draw their
// figure mirrored, name the hero with its level, keep the HP bar up and lie as
// a tombstone while dead; the assisting friend's hero and the hero to protect
// are named in their own colours, the latter with a green foot ring. The shadow
// clone of the summoning skill is mirrored whole; stone and iron blocks stand
// in their rows with a monster bar.
#include <memory>
#include <string>

#include "inGame/view/role/ARoleView.h"

namespace engine {
class Image;
}

namespace varnholt {

class HeroView : public ARoleView {
    friend class ARoleView;

public:
    // Back to alpha 1 after the death fade; dead: the tombstone over a hidden
    // figure, else the figure again (the tombstone kept for the next death).
    void showDeadFlag(bool dead) override;
    // The cues the hero model gives (IRoleView): this look shows none of them.

    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& tombstone() const { return _tombstone; }

protected:
    HeroView(int heroId, int level, bool useBattleClock = true);
    void init();
    // The name label's text: the name and the level (the name alone in the tutorial).
    [[nodiscard]] std::string heroText() const;
    virtual void buildHeroName();

    // Every clip of a hero takes touches (the player picks heroes up).
    std::shared_ptr<engine::MovieClip> getAnimation(const std::string& action, bool loop = true,
                                                    int startFrame = 1) override;
    void clearHPBar() override {}

    int _level;

private:
    std::shared_ptr<engine::Image> _tombstone;
};

class AssistHeroView : public HeroView {
    friend class ARoleView;

protected:
    using HeroView::HeroView;
    void buildHeroName() override;
};

class NpcView : public HeroView {
    friend class ARoleView;

public:
    void showRevive() override;
    [[nodiscard]] const std::shared_ptr<engine::Image>& footRing() const { return _ring; }

protected:
    using HeroView::HeroView;
    void init();
    void buildHeroName() override;

private:
    void addRing();
    std::shared_ptr<engine::Image> _ring;
};

// The shadow clone of the summoning skill, mirrored whole; no name.
class ShadowLvBuView : public ARoleView {
    friend class ARoleView;

public:
    static constexpr const char* ARMATURE = RoleMotion::SHADOW_ARMATURE;

protected:
    explicit ShadowLvBuView(int heroId, bool useBattleClock = true, bool monsterBar = false)
        : ARoleView(heroId, useBattleClock, monsterBar, ARMATURE) {}
    void init();
    [[nodiscard]] std::string armatureLabel() const override;
    void initAnimations() override;
};

// A stone (or iron) block on the grid: rest and dead, IDLE at once.
class StoneView : public ARoleView {
    friend class ARoleView;

protected:
    explicit StoneView(int heroId = 0);
    void init();
    void initAnimations() override;
};

class IronView : public StoneView {
    friend class ARoleView;

protected:
    IronView();
};

}  // namespace varnholt
