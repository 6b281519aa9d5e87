#pragma once
// The headless role view of the battle simulator: a role view (IRoleView) that
// draws nothing and times each animation from a table, on the battle skeleton
// clock, so a battle plays out as with the real views but without art. Tests,
// benchmarks and tools install it through SimViewFactory.
//
// Per role state the table gives the animation's length, whether it loops,
// when its hit point comes and whether the view raises it as a skeletal label
// ("hit" / "skillHit": RoleEvent::ANIMA_HIT_POINT / ANIM_SKILL_HIT_POINT on the
// display object) or lets the model poll it as a frame clip (checkAtkPf /
// checkSkillPf true from the hit frame on). A non-looping animation raises
// engine::Event::COMPLETE at its end. An entry may be "missing": the view then
// reports that it cannot show the state (showAnimation returns false).
//
// The boss flash and the mirror birth fade for 1.6 s on the battle juggler and
// then raise RoleEvent::FLASH_COMPLETE / GUARD_BORN_COMPLETE.
//
// Every call and every event lands in the log, with the battle time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inGame/view/role/IRoleView.h"

namespace engine {
class Sprite;
}

namespace varnholt {

class SimRoleView : public IRoleView {
public:
    // How one state's animation runs.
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

    // The default table: MOVE and IDLE loop; ATK 800 ms with its hit at 400,
    // SKILL 1200 ms with its hit at 600, DEAD 600, BORN, DISP and RUSH 500.
    [[nodiscard]] static Table defaultTable();

    SimRoleView(int heroId, Table table);
    ~SimRoleView() override;
    // Puts the view's player on the battle skeleton clock.
    void init();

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

    // The boss view's flash and the mirror view's birth.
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
    [[nodiscard]] double elapsedMs() const { return _elapsedMs; }
    [[nodiscard]] bool isStopped() const { return _stopped; }
    [[nodiscard]] const std::vector<LogEntry>& log() const { return _log; }
    // How often the log holds exactly this text.
    [[nodiscard]] int count(const std::string& what) const;
    void clearLog() { _log.clear(); }

    // Moves the current animation on (the skeleton clock calls it).
    void advance(double ms);

private:
    class Player;
    void note(const std::string& what);
    [[nodiscard]] const Animation* current() const;

    int _heroId;
    Table _table;
    std::shared_ptr<engine::Sprite> _display;
    std::shared_ptr<Player> _player;
    std::string _state;
    bool _skill2 = false;
    double _elapsedMs = 0;
    bool _hitRaised = false;
    bool _completed = false;
    bool _stopped = false;
    std::vector<std::shared_ptr<engine::DisplayObject>> _effects;
    std::vector<LogEntry> _log;
};

}  // namespace varnholt
