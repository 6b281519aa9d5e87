#pragma once
// The soul refining popup "提  示": turns whole batches of a grade-5 (or
// awakened) hero's surplus souls into soul stones. The player steps the
// quantity by one batch between one batch and the most the stack holds, then
// "炼化" refines online through the game server (behind the spinner; a
// refusal leaves the popup open and nothing changed) or offline at once; the
// souls leave the stack, the stones go to the bag with their reward popup,
// and the popup closes.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameLab;
class HeroSoulInfo;
class LabBtn;
class ShopBuyConfirmAddBtn;

class LianhuaPopupPanel : public PopupPanelBase {
public:
    static constexpr int W = 650;
    static constexpr int H = 410;

    explicit LianhuaPopupPanel(std::shared_ptr<HeroSoulInfo> soul);
    ~LianhuaPopupPanel() override;

    [[nodiscard]] int quantity() const { return _quantity; }
    [[nodiscard]] int soulsPerBatch() const { return _perBatch; }
    // The stones a quantity of souls yields.
    [[nodiscard]] int getStoneResultCount(int quantity) const;

    // The step buttons and "炼化".
    void addBatch();
    void removeBatch();
    void refine();

    [[nodiscard]] const std::shared_ptr<GameLab>& soulLab() const { return _soulLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& numLab() const { return _numLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& stoneLab() const { return _stoneLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& question() const { return _question; }
    [[nodiscard]] const std::shared_ptr<ShopBuyConfirmAddBtn>& plusBtn() const { return _plus; }
    [[nodiscard]] const std::shared_ptr<ShopBuyConfirmAddBtn>& minusBtn() const { return _minus; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& refineBtn() const { return _refineBtn; }

    void dispose() override;

private:
    void updateLabels();
    static void refined(const std::shared_ptr<HeroSoulInfo>& soul, int quantity, int stones,
                        const std::weak_ptr<LianhuaPopupPanel>& popup);

    std::shared_ptr<HeroSoulInfo> _soul;
    int _perBatch = 1, _stonesPerBatch = 1, _quantity = 1;
    std::shared_ptr<GameLab> _question, _soulLab, _numLab, _stoneLab;
    std::shared_ptr<ShopBuyConfirmAddBtn> _plus, _minus;
    std::shared_ptr<LabBtn> _refineBtn;
    engine::ListenerHandle _plusL, _minusL, _refineL;
};

}  // namespace varnholt
