#pragma once
// The tutorial overlay: one full-screen layer on top of the top UI layer that
// shows a tutorial row. Bottom to top: a dark mask of four quads around the
// hole the player is to touch, the guide (portrait, name "vuz", the text frame
// and the tap-to-continue hint), the finger, the arrow, the blinking highlight
// frame and, for the press-and-hold pointer, its hint label.
//
// One instance, made by the first show and kept for the run. A show replaces
// what the overlay showed (a pending completion is dropped without running).
// After a show with a text, touches anywhere on the stage are heard from
// 0.2 s on: the end of one hides the overlay, which runs the completion once,
// and then, with autoNext, moves the tutorial on. hide() also runs a pending
// completion once.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/staticData/sds/TutorialSDS.h"
#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
class Image;
class MovieClip;
class Stage;
class TextField;
}  // namespace engine

namespace varnholt {

class GameLab;

class TutorialUI : public engine::Sprite {
public:
    using Rect = TutorialSDS::Rect;

    static constexpr int OFFSET_X_TYPE_LEFT = 1;
    static constexpr int OFFSET_X_TYPE_MID = 2;
    static constexpr int OFFSET_X_TYPE_RIGHT = 3;
    static constexpr int OFFSET_X_TYPE_LEVEL_SELECTED = 4;

    static constexpr int MC_ARROW = 0;
    static constexpr int MC_DRAG = 1;
    static constexpr int MC_PRESS = 2;

    static constexpr double HOLE_MARGIN = 5;
    static constexpr double LISTEN_DELAY_SECONDS = 0.2;
    static constexpr double BOB_SECONDS = 0.4;
    static constexpr double BOB_DISTANCE = 15;
    static constexpr double DRAG_SECONDS = 2;
    static constexpr double PRESS_SECONDS = 3;
    static constexpr double FINGER_REST_SECONDS = 2;
    static constexpr double GUIDE_SLIDE_SECONDS = 0.2;
    static constexpr int FRAME_WIDTH = 645;
    static constexpr int FRAME_HEIGHT = 150;
    static inline const std::string GUIDE_NAME = "vuz";
    static inline const std::string PRESS_HINT = "按住屏幕发射弩箭！";

    TutorialUI();
    ~TutorialUI() override;

    static void show(const std::string& tip, const std::optional<Rect>& rect = std::nullopt, bool showPointer = true,
                     double maskAlpha = 0.64, std::function<void()> onComplete = nullptr, bool autoNext = true,
                     int mcType = MC_ARROW, int offsetXType = OFFSET_X_TYPE_LEFT);
    // Nothing before the first show.
    static void hide();

    // The one overlay, null before the first show.
    [[nodiscard]] static std::shared_ptr<TutorialUI> instance();
    // Drops the overlay (a run's end; tests).
    static void reset();

    // The rectangle's x as the wide screen shifts it for that offset type.
    [[nodiscard]] static double shiftedX(double x, int offsetXType);

    [[nodiscard]] bool isShown() const;
    [[nodiscard]] bool isListening() const { return _listening.has_value(); }
    [[nodiscard]] bool hasPendingComplete() const { return static_cast<bool>(_onComplete); }
    [[nodiscard]] bool autoNext() const { return _autoNext; }
    [[nodiscard]] int mcType() const { return _mcType; }
    [[nodiscard]] int arrowTweenFlag() const { return _arrowTweenFlag; }

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& maskContainer() const { return _maskContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& tipsContainer() const { return _tipsContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& frameContainer() const { return _frameContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& portrait() const { return _portrait; }
    [[nodiscard]] const std::shared_ptr<GameLab>& textLabel() const { return _textLab; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& finger() const { return _finger; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& arrow() const { return _arrow; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& highlight() const { return _highlight; }
    [[nodiscard]] const std::shared_ptr<GameLab>& pressHint() const { return _pressHint; }

    void dispose() override;

private:
    class Blink;

    void build();
    void showContent(const std::string& tip, std::optional<Rect> rect, bool showPointer, double maskAlpha,
                     std::function<void()> onComplete, bool autoNext, int mcType, int offsetXType);
    void hideOverlay();
    void setTipsVisible(bool visible);
    void layoutMask(const Rect& r, double margin);
    void placeArrow(const Rect& r, bool visible);
    void startBob();
    void startFinger(double x, double y, double dx, double dy, double seconds);
    void stopPointerMoves();
    // Off the clock: the clips, the pointer moves, the touches and their start.
    void stopClockAndTouches();
    void startListening();
    void stopListening();
    void onStageTouch(engine::Event& event);

    std::function<void()> _onComplete;
    bool _autoNext = false;
    int _mcType = 0;
    int _arrowTweenFlag = 1;
    bool _tipsContainerVisible = false;
    bool _disposed = false;

    std::shared_ptr<engine::Sprite> _maskContainer;
    std::shared_ptr<engine::Sprite> _tipsContainer;
    std::shared_ptr<engine::Image> _portrait;
    std::shared_ptr<engine::Sprite> _frameContainer;
    std::shared_ptr<GameLab> _textLab;
    std::shared_ptr<engine::MovieClip> _finger;
    std::shared_ptr<engine::Image> _arrow;
    std::shared_ptr<engine::Sprite> _highlight;
    std::shared_ptr<Blink> _blink;
    std::shared_ptr<GameLab> _pressHint;

    std::shared_ptr<engine::DelayedCall> _fingerRest;
    std::shared_ptr<engine::DelayedCall> _listenStart;
    struct Listening {
        std::weak_ptr<engine::DisplayObject> stage;
        engine::ListenerHandle handle;
    };
    std::optional<Listening> _listening;
};

}  // namespace varnholt
