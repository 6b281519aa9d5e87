#pragma once
// One good of the tower shop: a card with the good's reward cell and its
// price in tower gold, built the first time the list shows it. A good bought
// or sold before the list came is darkened, untouchable and shows "已售罄".
// A tap fires TRIGGERED; the shop does the buying.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
}

namespace varnholt {

class AlphaGameBtn;
class GameLab;

class TowerGameShopItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 145;
    static constexpr int H = 187;

    TowerGameShopItemView(int id, bool sold, std::string item, int price);
    ~TowerGameShopItemView() override;

    void onShown() override;
    // On sale (true) or the sold look (false).
    void setEnable(bool value);
    [[nodiscard]] bool enable() const { return _enabled; }

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::string& item() const { return _item; }
    [[nodiscard]] int price() const { return _price; }
    // The reward cell's label once the face is built.
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool isBuilt() const { return _built; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& button() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& face() const { return _face; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& soldBadge() const { return _sold; }

    // One reward of a known kind: a kind code, an id where the kind needs one, a count.
    [[nodiscard]] static bool isRewardString(const std::string& item);

    void dispose() override;

private:
    int _id;
    std::string _item;
    int _price;
    std::string _name;
    bool _built = false;
    bool _enabled = true;
    std::shared_ptr<engine::Sprite> _face;
    std::shared_ptr<AlphaGameBtn> _btn;
    std::shared_ptr<engine::Image> _sold;
};

}  // namespace varnholt
