#pragma once
// The shared base of the two hero placement panels (SettingGamePanel before a
// battle, ReSetGamePanel during one). While it is shown the battle stands
// still and the heroes stand as draggable figures (DragSprite) on the grid in
// front of the wall, with the assisting friend's hero, the characters to
// protect and, in the raids, the raid boss behind its red area. It decides
// where a figure may land, shows the target cell in green or red while a
// figure is dragged, and keeps the figures where they were dropped; the
// subclasses own the buttons, the drag hooks and what a confirm does.
//
// The panel lies on the popup layer with its origin on the field's, so its
// children stand in field units like the battle's roles. It is shown once,
// hidden once (which disposes it); each placement builds a new one.
//
// Rules of a drop (the same rules colour the highlight):
//  - the landing (target) cell must lie in columns 0–5 in both raids, so that
//    no hero lands among the raid boss's columns;
//  - no block on the cell (blockAt: the level's stones and irons before a
//    battle, the standing blocks of the field during one);
//  - no other figure standing on the cell;
//  - not at sea (a sea battle's cell whose centre lies past its row's land
//    edge);
//  - not on the wall (a finger at x ≤ 170).
// A refused drop sends the figure back to where its drag began.
//
// Drawing order: the figures by their rows (a figure in a lower row over one
// in a higher row, its name included, as on the battle field), and above every
// figure the controls (the start button, the hint, the back button), which
// the re-ordering after a drop leaves on top: the start button answers
// wherever the heroes stand.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IPopupable.h"

namespace engine {
class DisplayObjectContainer;
class Event;
class MovieClip;
class Quad;
}  // namespace engine

namespace varnholt {

class ARoleView;
class DragSprite;
class HeroInfo;

class InGameSettingPanel : public engine::Sprite, public IPopupable {
public:
    static constexpr std::uint32_t COLOR_ALLOWED = 0xAAC540;
    static constexpr std::uint32_t COLOR_REFUSED = 0xFF0000;
    static constexpr int RAID_COLUMN_LIMIT = 5;
    static constexpr int COLUMN_LIMIT = 9;
    // Cells the search for a free cell walks at most: the whole grid.
    static constexpr int GRID_CELLS = 70;

    ~InGameSettingPanel() override;

    // ---- IPopupable: other popups stay, nothing is dimmed ----
    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return false; }
    // Grid lines on, battle paused, crossbow and HUD content hidden, the panel
    // on the popup layer, the highlight at the bottom of the field, and from
    // now on every frame the shared skeleton clock advanced by the real time
    // passed, so that skeletal figures idle while the battle stands still.
    void show() override;
    // Grid off, off the popup layer, highlight and hint off, the local record
    // saved (the heroes' cells), the frame step stopped, then disposed.
    void hide() override;
    void dispose() override;

    // ---- drop rules (each true means refused) ----
    // The landing cell lies beyond the column limit (raids: column 6 on).
    [[nodiscard]] bool checGridPosx(const DragSprite& figure) const;
    // The level row lists a stone or iron on the target cell (no level: none).
    [[nodiscard]] bool checkHaveBlock(const DragSprite& figure) const;
    // Another figure stands on the target cell.
    [[nodiscard]] bool checkHavePersons(const DragSprite& figure) const;
    // In a sea battle, the cell's centre lies past its row's land edge.
    [[nodiscard]] static bool isInSea(int column, int row);
    [[nodiscard]] bool checkIsInSea(const DragSprite& figure) const;
    // Some figure stands on that cell.
    [[nodiscard]] bool checkIsViewExit(int column, int row) const;
    // Any of the rules refuses the figure's target cell.
    [[nodiscard]] bool isRefused(const DragSprite& figure) const;

    // ---- building ----
    // The hero's figure on its stored cell or, when that is taken, at sea,
    // beyond the column limit or on a block, the next allowed free cell down
    // the column (then the next column, wrapping); the cell found is written
    // back into the hero. A damaged stored cell is held within the grid first.
    // When no cell of the grid is allowed the figure keeps the stored cell.
    std::shared_ptr<DragSprite> addNewHero(const std::shared_ptr<HeroInfo>& hero, bool isAssist = false);
    // On a protect level, the characters to protect, untouchable, each on its
    // cell or the first free one below it (its own cell when the column is
    // full below).
    void addNpcs();
    // In both raids: the red area over columns 6–9, the grey band over row 5
    // of columns 6–8 and the still raid boss.
    void addRaidBoss();

    // ---- drag feedback ----
    // The highlight onto the figure's target cell (1 px in from its corner).
    void setRectPos(const DragSprite& figure);
    // The highlight red when the target cell is refused, else green.
    void checkMove(const DragSprite& figure);
    // Re-adds the container's children in ascending y, so lower ones draw later.
    static void swapDepthAll(engine::DisplayObjectContainer& container);

    // ---- what the HUD, tests and subclasses read ----
    [[nodiscard]] const std::vector<std::shared_ptr<DragSprite>>& heroViewVec() const { return _heroViewVec; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& selectedRect() const { return _selectedRect; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& tip() const { return _tip; }
    [[nodiscard]] const std::shared_ptr<ARoleView>& raidBossView() const { return _raidBoss; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& raidArea() const { return _raidArea; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& raidBand() const { return _raidBand; }
    [[nodiscard]] bool isShown() const { return _shown; }
    [[nodiscard]] bool isDisposed() const { return _disposed; }
    [[nodiscard]] bool isDragging() const { return mouseDown; }
    // The column limit of the battle's game type.
    [[nodiscard]] static int columnLimit();
    // A character to protect's grade by its level: up to 50 grade 0, then one
    // grade more for each further 10 levels, 5 above 90.
    [[nodiscard]] static int npcGradeOf(int level);
    // The level row's stone and iron cells (none without a level).
    [[nodiscard]] static std::vector<std::pair<int, int>> levelBlockCells();

protected:
    InGameSettingPanel();

    // The cells of two level-row lists of columns and rows; an entry that is
    // not a whole number is left out (with a trace line when asked).
    [[nodiscard]] static std::vector<std::pair<int, int>> cellsOf(const std::vector<std::string>& columns,
                                                                  const std::vector<std::string>& rows,
                                                                  bool traceBad = true);
    // A level-row entry as a whole number, or the fall-back.
    [[nodiscard]] static int levelInt(const std::string& text, int fallback);

    // A built panel of that kind, and one built and shown.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> build() {
        auto panel = std::make_shared<T>();
        static_cast<InGameSettingPanel&>(*panel).init();
        return panel;
    }
    template <class T>
    static std::shared_ptr<T> buildAndShow() {
        auto panel = build<T>();
        panel->show();
        return panel;
    }
    // The construction steps of the subclass.
    virtual void init() = 0;
    // The battle's heroes in list order, then the assisting friend's main hero.
    void addLineUp();
    // The assisting friend's main hero keeps that cell.
    static void storeAssistCell(int column, int row);

    // The parts every placement builds after its figures: the start button at
    // the bottom centre, the looping hint at the top (not on a clock yet), the
    // highlight (hidden), and the touch listener.
    void buildCommonParts();
    // A block on the target cell.
    [[nodiscard]] virtual bool blockAt(const DragSprite& figure) const { return checkHaveBlock(figure); }
    // Hooks of a drag: after its start, and at its end before the drop rules
    // (false: the drop is settled, the rules do not run).
    virtual void onDragBegan(DragSprite&) {}
    virtual bool onDragEnded(DragSprite&) { return true; }
    // The figure on top, appended to the figure list.
    void addFigure(const std::shared_ptr<DragSprite>& figure);
    // A button or hint on top of the panel, kept above every figure.
    void addControl(const std::shared_ptr<engine::DisplayObject>& control);
    // The controls back on top, in the order they were added (after the
    // panel's children were re-ordered by y).
    void raiseControls();
    // The start button.
    virtual void playTheGame() = 0;
    // The figure whose touch square the touch began on.
    [[nodiscard]] std::shared_ptr<DragSprite> figureOf(const engine::DisplayObject* target) const;
    void onTouch(engine::Event& event);

    std::vector<std::shared_ptr<DragSprite>> _heroViewVec;
    std::shared_ptr<engine::Quad> _selectedRect;
    std::shared_ptr<engine::MovieClip> _tip;
    std::shared_ptr<engine::DisplayObject> _playBtn;
    std::shared_ptr<DragSprite> _dragged;
    bool mouseDown = false;

private:
    [[nodiscard]] bool cellAllowedForNewHero(int column, int row) const;
    [[nodiscard]] static bool levelBlockOn(int column, int row);
    [[nodiscard]] std::shared_ptr<InGameSettingPanel> self();

    std::shared_ptr<ARoleView> _raidBoss;
    std::shared_ptr<engine::Quad> _raidArea;
    std::shared_ptr<engine::Quad> _raidBand;
    std::vector<std::shared_ptr<engine::DisplayObject>> _controls;
    engine::PhaseHandle _frameHandle;
    engine::ListenerHandle _touchHandle;
    engine::ListenerHandle _playHandle;
    bool _shown = false;
    bool _disposed = false;
};

}  // namespace varnholt
