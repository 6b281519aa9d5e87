#pragma once
// The crossbow on the wall at (BOLT_X, BOLT_Y): it turns towards the point the
// player touches, fires volleys of arrows while the screen is held (or by
// itself under automatic shooting, automatic battle or the opening battle's
// continuous fire), rolls per arrow on the battle stream for talent arrows,
// one-shots, critical and triple hits, carries the crossbow buffs of hero
// skills, and every 51st update writes its values into the battle statistics.
//
// It joins the registry when it is made, so it stands still with the other
// objects. Its view is a container (an effect layer behind, the crossbow
// layer in front) that the scene adds straight to itself.
//
// Firing: the timer holds whole milliseconds. A touch while the crossbow
// waits (_canShot) fires at once and restarts the timer; a touch while it
// runs only folds the timer into one period. Each time a period has gathered,
// a volley is fired when a touch is held or an automatic mode is on; else the
// crossbow waits for the next touch.
#include <memory>
#include <string>
#include <vector>

#include "inGame/model/base/GameObject.h"

namespace engine {
class DisplayObject;
class MovieClip;
class Sprite;
}  // namespace engine

namespace varnholt {

class BuffModel;

class Bolt : public GameObject {
public:
    // Taps in the first second after a tap that bring the hold hint.
    static constexpr int INPUT_WARNING_COUNT = 4;
    static constexpr int INPUT_WARNING_WINDOW = 1000;
    // Sound and shot effect at most once in this many ms.
    static constexpr int SOUND_LOCK_TIME = 66;
    // The statistics are written when the counter has reached this.
    static constexpr int STATISTICS_PERIOD = 50;
    static inline const std::string HOLD_HINT = "主公，按住屏幕弩机即可连续发射！";
    static inline const std::string HOLD_HINT_NEVER = "不再提示";

    Bolt();

    void update(double dt) override;
    void dispose() override;

    void touchBegin(double x, double y);
    void touchEnd(double x, double y);
    void updateBoltRot(double x, double y);
    void resetShotting() { _isShotting = 0; }
    void shot(double x, double y);
    void addBuff(int buffId);
    // A skill effect triple (name, pivot x, pivot y) on the crossbow at 25 fps;
    // null for a short triple or an empty name.
    std::shared_ptr<engine::MovieClip> addSkillEffectMC(const std::vector<std::string>& res, bool removeAtEnd = true,
                                                        bool behind = false);
    [[nodiscard]] const std::vector<std::shared_ptr<BuffModel>>& buffs() const { return _buffs; }
    [[nodiscard]] int shotPeriod() const { return shotPeriodOf(_shotFreq); }
    // 80000 / (fire rate + 50), whole ms.
    [[nodiscard]] static int shotPeriodOf(double shotFreq);
    // The angle of arrow i of a volley of n around the centre angle a.
    [[nodiscard]] static double fanAngle(double a, int i, int n);
    void setVisible(bool visible);

    // ---- the current values (the buffs change some) ----
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int critRate() const { return _critRate; }
    [[nodiscard]] double hitQuality() const { return _hitQuality; }
    [[nodiscard]] double shotFreq() const { return _shotFreq; }
    [[nodiscard]] int mulityArrowCount() const { return _mulityArrowCount; }
    [[nodiscard]] const std::string& arrowRes() const { return _arrowRes; }
    [[nodiscard]] int arrowHitBuff() const { return _arrowHitBuff; }
    [[nodiscard]] int isBuffOneShot() const { return _isBuffOneShot; }
    [[nodiscard]] double touchX() const { return _touchX; }
    [[nodiscard]] double touchY() const { return _touchY; }
    [[nodiscard]] double rotation() const;
    [[nodiscard]] int shotTimer() const { return _shotTimer; }
    [[nodiscard]] bool canShot() const { return _canShot; }
    [[nodiscard]] int isShotting() const { return _isShotting; }

    // The talent rates (per cent) and values (s); set from the in-battle data,
    // open for the tests of the rolls.
    double fireRate = 0, iceRate = 0, lightingRate = 0, oneShotRate = 0;
    int critArrowRate = 0;
    double fireValue = 0, iceValue = 0, lightingValue = 0;
    void setCritRate(int value) { _critRate = value; }

    // The per-arrow rolls of one arrow, in their order (outside the training
    // level); the crit factor k results.
    int rollArrow();

protected:
    void init() override;

private:
    void setWallTalentBuffArrow();
    void setWallTalentOnShot();
    void setCrit();
    [[nodiscard]] int getCritK();
    void buffOn(const BuffModel& buff, int& applied);
    void buffOff(const BuffModel& buff, int applied);
    void removeBuffAt(std::size_t index);
    void updateBuffs(int dt);
    void updateShotTimer(double dt);
    void updateInputCount(double dt);
    void updateStatistics();
    void showHoldHint();
    [[nodiscard]] bool autoFire() const;

    std::shared_ptr<engine::Sprite> _container;
    std::shared_ptr<engine::Sprite> _effectLayer;
    std::shared_ptr<engine::Sprite> _boltLayer;

    int _damage = 0;
    int _critRate = 0;
    double _hitQuality = 0;
    double _shotFreq = 0;
    int _mulityArrowCount = 1;
    double _arrowV = 0;
    std::string _baseRes;
    std::string _arrowRes;
    std::string _buffArrowRes;
    int _arrowHitBuff = 0;
    int _forceBuffTime = 0;
    int _isBuffOneShot = 0;
    bool _isWoodMan = false;
    std::vector<std::shared_ptr<BuffModel>> _buffs;
    // The amount each buff added, undone when it ends.
    std::vector<int> _buffApplied;

    int _shotTimer = 0;
    bool _canShot = true;
    int _isShotting = 0;
    double _touchX = 0;
    double _touchY = 0;
    bool _isCrit = false;
    bool _isOneShot = false;
    bool _isTalentBuff = false;
    int _beginCount = 0;
    double _beginTimer = 0;
    bool _soundLock = false;
    double _soundLockTimer = 0;
    int _statisticsCount = 0;
};

}  // namespace varnholt
