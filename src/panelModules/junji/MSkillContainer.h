#pragma once
// The content of the main-hero skill tab: the chosen hero's card over a slot
// that opens the hero picker, the frames "当前主将技" (the hero's main-hero
// skill) and "可学主将技" (the learnable one the server drew), and the buttons
// "重置" (draw another: free while free draws remain, else 50 jade) and
// "确定学习" (teach the chosen hero the learnable skill). Replacing or
// redrawing a quality-5 skill asks first. Offline nothing is drawn or learnt.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class HeroCard;
class LabBtn;
class MSkillDescContainer;

class MSkillContainer : public engine::Sprite {
public:
    static constexpr int REFRESH_COST = 50;
    static constexpr double SLOT_X = 24, SLOT_Y = 24;
    static constexpr double FRAMES_X = 284;

    MSkillContainer();

    // The learnable skill (0: none) and the free draws left.
    void update(int mSkillID, int freeCount);
    // 0 clears the card.
    void setCurHero(int sid);

    void onReset();
    void onLearn();
    void onSlot();
    // The results the replies (or the tutorial) bring.
    void applyReset(int mSkillID);
    void applyLearn();

    [[nodiscard]] int freeCount() const { return _freeCount; }
    [[nodiscard]] int curHeroSID() const { return _curHeroSID; }
    [[nodiscard]] const std::shared_ptr<MSkillDescContainer>& curMSkill() const { return _curMSkill; }
    [[nodiscard]] const std::shared_ptr<MSkillDescContainer>& targetMSkill() const { return _targetMSkill; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& resetBtn() const { return _resetBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& learnBtn() const { return _learnBtn; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& slot() const { return _slot; }
    [[nodiscard]] const std::shared_ptr<HeroCard>& card() const { return _card; }

    void dispose() override;

private:
    // What a redraw or a lesson the server made changes on the player state,
    // whether or not the box still stands; and the box's own redraw of it.
    static void recordReset(bool paid);
    void showReset(bool paid, int mSkillID);
    static void recordLearn(int heroSid, int mSkillID);
    void showLearnt(int mSkillID);
    void updateResetLabel();
    // A quality-5 skill about to be lost asks first; "yes" runs the action
    // again once past this check. True while the question stands.
    bool askBeforeLosingTopSkill(int mSkillID, bool& force, const std::string& question, const std::string& yes,
                                 void (MSkillContainer::*again)());
    // Online: the spinner, and true. Offline: the toast that the server cannot be reached.
    bool startRequest();

    int _freeCount = 0;
    int _curHeroSID = 0;
    bool _forceReset = false;
    bool _forceLearn = false;
    std::shared_ptr<AlphaGameBtn> _slot;
    std::shared_ptr<HeroCard> _card;
    std::shared_ptr<engine::DisplayObject> _plus;
    std::shared_ptr<MSkillDescContainer> _curMSkill, _targetMSkill;
    std::shared_ptr<LabBtn> _resetBtn, _learnBtn;
    engine::ListenerHandle _slotL, _resetL, _learnL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
