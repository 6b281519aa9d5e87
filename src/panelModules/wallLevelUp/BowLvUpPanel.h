#pragma once
// The crossbow evolution popup "弩机进阶": what the next grade asks of the
// attack and shot-speed levels, the next grade's picture, the current and
// next grade's values side by side, "取消" and the confirm button with the
// jade price. Confirm checks the attack level, then the speed level, then the
// jade (short jade closes the popup, fires nothing and offers to buy jade),
// and raises the grade ("/Wall/strenBow"; offline and inside the tutorial at
// once). It fires PanelEvent::STREN_BOW_SUC on itself after a raise and
// STREN_BOW_CANCEL when "取消" closes it.
//
// The popup stays open with its buttons live while the request is out, but a
// second confirm before the reply sends nothing: one raise per request. The
// request's unsuccessful end re-arms the button.
//
// Its content is laid out on the whole stage; the popup is built for one
// opening and disposed when it closes.
#include <memory>

#include "engine/display/Sprite.h"
#include "net/ServiceLoader.h"
#include "toolkit/slComponent/IPopupable.h"

namespace varnholt {

class BowLevelSDS;
class GameLab;
class LabBtn;
class LocalImage;

class BowLvUpPanel : public engine::Sprite, public IPopupable {
public:
    static constexpr int W = 668;
    static constexpr int H = 415;
    static constexpr double FRAME_Y = 120;
    static constexpr double BTN_Y = 560;
    static constexpr std::uint32_t COLOR_SHORT = 0xFF0000;
    static constexpr std::uint32_t COLOR_MET = 0xF6E960;

    BowLvUpPanel();
    ~BowLvUpPanel() override;

    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    void show() override;
    void hide() override;

    void onConfirm();
    void onCancel();

    // The row of a crossbow grade; none before the login fill gives the
    // crossbow a grade (0), so that no fall-back row is looked up.
    [[nodiscard]] static std::shared_ptr<const BowLevelSDS> gradeRow(int grade);

    [[nodiscard]] bool requesting() const { return _requesting; }
    [[nodiscard]] const std::shared_ptr<GameLab>& atkReqLab() const { return _atkReq; }
    [[nodiscard]] const std::shared_ptr<GameLab>& spdReqLab() const { return _spdReq; }
    [[nodiscard]] const std::shared_ptr<GameLab>& priceLab() const { return _priceLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _okBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& cancelBtn() const { return _cancelBtn; }
    // The comparison rows: caption, current value, next value.
    struct Row {
        std::string caption, current, next;
    };
    [[nodiscard]] const std::vector<Row>& rows() const { return _rows; }
    [[nodiscard]] const std::string& curName() const { return _curName; }
    [[nodiscard]] const std::string& nextName() const { return _nextName; }

    void dispose() override;

private:
    void build();
    void succeed();

    std::shared_ptr<const BowLevelSDS> _cur, _next;
    std::string _curName, _nextName;
    std::vector<Row> _rows;
    std::shared_ptr<LocalImage> _picture;
    std::shared_ptr<GameLab> _atkReq, _spdReq, _priceLab;
    std::shared_ptr<LabBtn> _okBtn, _cancelBtn;
    engine::ListenerHandle _okL, _cancelL;
    bool _requesting = false;
    bool _closed = false;
    ServiceLoader::EndWatch _endWatch;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
