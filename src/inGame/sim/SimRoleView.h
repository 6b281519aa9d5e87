#pragma once
// The headless role view of the battle simulator: a role view (IRoleView) that
// draws nothing but times every animation as the product's view of the same
// role does. What a state plays, at what rate, from which frame, where its hit
// point lies and when it ends come from RoleMotion and from the role's own
// art data, as in ARoleView:
//  - a row with useBones plays its armature (built from the loaded skeleton
//    set, on the battle skeleton clock); its "hit" / "skillHit" labels raise
//    RoleEvent::ANIMA_HIT_POINT / ANIM_SKILL_HIT_POINT and its end
//    engine::Event::COMPLETE;
//  - any other row plays frame clips on the battle juggler, with as many
//    frames as its atlas description holds for the action (the pictures are
//    not loaded); the model polls checkAtkPf / checkSkillPf, and a
//    non-looping clip's end raises engine::Event::COMPLETE.
// A state the art has no animation for cannot be shown (showAnimation false),
// as with the product's view.
//
// Tests may script a view instead (a Table of per-state timings for a fixture
// role): the table then decides alone.
//
// The boss flash and the mirror's birth hold the animation for
// RoleMotion::FLASH_SECONDS on the battle juggler, then raise
// RoleEvent::FLASH_COMPLETE / GUARD_BORN_COMPLETE.
//
// Every call and every event lands in the log, with the battle time.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "inGame/view/role/RoleMotion.h"

namespace engine {
class Armature;
class MovieClip;
class SkeletonClock;
class Sprite;
}  // namespace engine

namespace varnholt {

class HeroSDS;

class SimRoleView : public IRoleView {
public:
    // A scripted state's animation (tests' fixture roles).
    struct Animation {
        double durationMs = 0;   // length of one play; ignored when looping
        bool loops = false;      // MOVE and IDLE loop; the others end
        double hitAtMs = -1;     // the hit point (< 0: none)
        bool skeletal = true;    // hit raised as a label event, else polled
        bool missing = false;    // the view has no such animation
    };
    using Table = std::map<std::string, Animation>;

    struct LogEntry {
        int timeMs;
        std::string what;
    };

    // A script for fixture roles: MOVE and IDLE loop; ATK 800 ms with its hit
    // label at 400, SKILL 1200 ms with its hit label at 600, DEAD 600, BORN,
    // DISP and RUSH 500.
    [[nodiscard]] static Table scriptedTable();

    // The product's timing of that role row and view kind.
    SimRoleView(RoleViewKind kind, int heroId);
    // A scripted view.
    SimRoleView(int heroId, Table table);
    ~SimRoleView() override;
    // Builds the armature or puts the script on the battle skeleton clock.
    void init();

    // How many frames the atlas description at `atlasPath` (".atf": its
    // ".xml" beside it) holds under the prefix; read once per atlas.
    [[nodiscard]] static int framesOf(const std::string& atlasPath, const std::string& prefix);

    [[nodiscard]] std::shared_ptr<engine::DisplayObject> displayObject() override;
    bool showAnimation(const std::string& state, bool useSkill2 = false) override;
    void update(double dtMs) override;
    void showHPBar(double cur, double max) override;
    void stop() override;
    void play() override;
    [[nodiscard]] bool checkAtkPf() override;
    [[nodiscard]] bool checkSkillPf() override;
    void addSkillEffectMC(const Res& res) override;
    std::shared_ptr<engine::DisplayObject> addBuffView(const Res& res, bool autoDispose, bool onBackgroundLayer,
                                                       double x, double y, bool loop, bool fromSkillSheet,
                                                       bool useArmature) override;
    void removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) override;
    void removeAllBuffEffect() override;
    void addPlayerHitEffect() override;
    void showCritTips() override;
    void showCrit3Tips() override;
    void showOneShotAnima() override;
    void mirrorAnimation() override;
    void showBeHitBySkill(double value) override;
    void showRevive() override;
    void setIsBoat(bool on) override;
    void addShield() override;
    void destroyShield() override;

    void playFlashingAnima(bool fadeOut = false) override;
    void onAddToScene() override;
    void hideHPBar() override;
    void speak(const std::string& text) override;
    void setHPBar(double totalDamage, double hp, double maxHp) override;
    void setCurStep(int step) override;
    void showAddThreePoint() override;
    void showDeadFlag(bool dead) override;

    [[nodiscard]] int heroId() const { return _heroId; }
    [[nodiscard]] const std::string& state() const { return _state; }
    [[nodiscard]] bool isStopped() const { return _stopped; }
    [[nodiscard]] bool isScripted() const { return _table.has_value(); }
    [[nodiscard]] const std::vector<LogEntry>& log() const { return _log; }
    // How often the log holds exactly this text.
    [[nodiscard]] int count(const std::string& what) const;
    void clearLog() { _log.clear(); }

    // Moves a scripted animation on (the skeleton clock calls it).
    void advance(double ms);

private:
    class Player;
    void note(const std::string& what);
    void blink(const std::string& event);
    bool showState(const std::string& state, bool useSkill2);
    [[nodiscard]] std::shared_ptr<engine::MovieClip> clipOf(const std::string& action, bool loop, int startFrame);
    [[nodiscard]] bool pointReached(int pointFrame) const;
    [[nodiscard]] const Animation* scripted() const;

    int _heroId;
    const HeroSDS* _sds = nullptr;
    RoleMotion::Form _form;
    std::optional<Table> _table;
    std::shared_ptr<engine::Sprite> _display;
    std::string _state;
    bool _shown = false;
    bool _stopped = false;
    bool _onRaft = false;
    // The product's timing.
    std::shared_ptr<engine::Armature> _armature;
    std::shared_ptr<engine::SkeletonClock> _skeletonClock;
    std::shared_ptr<engine::MovieClip> _curMC;
    std::map<std::string, std::shared_ptr<engine::MovieClip>> _clips;
    std::set<std::string> _missing;
    // A script's playhead.
    std::shared_ptr<Player> _player;
    bool _skill2 = false;
    double _elapsedMs = 0;
    bool _hitRaised = false;
    bool _completed = false;
    std::vector<std::shared_ptr<engine::DisplayObject>> _effects;
    std::vector<LogEntry> _log;
    // Delayed answers run only while the view exists.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
