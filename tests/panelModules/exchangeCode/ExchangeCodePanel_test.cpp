// The redeem code against the loopback server: the length rule as typed, the
// code sent whole, the rewards a second after the toast, a refusal keeping
// the text across visits, and offline.
#include <gtest/gtest.h>

#include "data/gameConst/BonusConst.h"
#include "engine/controls/TextInput.h"
#include "panelModules/exchangeCode/ExchangeCodePanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/PanelShots.h"
#include "ui/TextAlert.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;

// Types codes into the redeem screen, taps its button, and compares the toast, the field's text,
// the player's gold and the requests that reached the loopback server. The online tests go online
// and set the redeem reply before they enter the menu and then the screen. The offline test skips
// that and expects an empty request log.
class RedeemCode : public MenuFixture {
protected:
    // The list of toasts is static, so texts of an earlier test could otherwise pass for this
    // one's.
    RedeemCode() { TextAlert::clear(); }

    std::shared_ptr<ExchangeCodePanel> enter() {
        Q::setPanelState(Q::STATE_EXCHANGECODE);
        // Lets the requests of the entry finish before a test goes on.
        settle();
        return std::dynamic_pointer_cast<ExchangeCodePanel>(Q::getPanel(Q::PANEL_EXCHANGECODE));
    }
    static std::string lastToast() {
        const auto& said = TextAlert::recentTexts();
        // With no toast yet the result is an empty string, since back() on an empty list is
        // undefined.
        return said.empty() ? "" : said.back();
    }
    // The codes in order of arrival, exactly as the server received them.
    std::vector<std::string> codesSent() const {
        std::vector<std::string> codes;
        for (const auto& r : server.requests())
            if (r.path == "/game/Activity/useRedeemCode") codes.push_back(r.field("code"));
        return codes;
    }
};

TEST_F(RedeemCode, TheLengthRuleCountsCharactersAsTyped) {
    goOnline();
    answerMenu();
    answer("/Activity/useRedeemCode", "[]");
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    struct Case {
        std::string code;
        const char* toast;
    };
    // The cases stand on both sides of the limits: 9 characters fail, 1 + 8 + 1 = 10 pass, 20 pass
    // and 21 fail. The Chinese code would fail if bytes were counted.
    const Case cases[] = {
        {"", "兑换码不能为空"},
        {"ABCDEFGHI", "兑换码输入错误，请核对后再次输入"},
        {" ABCDEFGH ", "兑换成功"},                                // blanks count and are sent
        {"兑换码兑换码兑换码兑换码兑换码兑换码兑换", "兑换成功"},  // twenty characters, sixty bytes
        {"ABCDEFGHIJKLMNOPQRSTU", "兑换码输入错误，请核对后再次输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        panel->input()->setText(c.code);
        tap(*panel->getBtn());
        settle();
        EXPECT_EQ(lastToast(), c.toast);
    }
    // Two neighbouring cases share the success toast, so the server's log is what proves that each
    // was sent, blanks included, and that the refused ones were not.
    EXPECT_EQ(codesSent(), (std::vector<std::string>{" ABCDEFGH ", "兑换码兑换码兑换码兑换码兑换码兑换码兑换"}));
    panel->input()->setText(std::string(60, 'x'));
    // size() counts bytes, which equals characters here because the text is plain ASCII.
    EXPECT_EQ(panel->input()->text().size(), 50U) << "a 51st character is not taken";
}

TEST_F(RedeemCode, AGrantedCodeEmptiesTheFieldAndRewardsComeASecondLater) {
    goOnline();
    answerMenu();
    answer("/Activity/useRedeemCode", R"([{"type":1,"id":0,"sid":0,"num":500}])");
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    auto& my = GameUtils::myInfo();
    // Taken before the tap; both later checks measure against it.
    const int gold = my.gold();
    panel->input()->setText("GIFT-0000-0001");
    tap(*panel->getBtn());
    settle();
    EXPECT_EQ(lastToast(), "兑换成功");
    EXPECT_EQ(panel->input()->text(), "");
    EXPECT_EQ(my.gold(), gold) << "not before the second has passed";
    // Leaving does not cancel them.
    Q::setToMain();
    // Just past the one-second delay, with the redeem screen already left.
    hs.runtime().advance(1100);
    EXPECT_EQ(my.gold(), gold + 500);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(RedeemCode, ARefusalShowsTheServersTextAndKeepsTheCode) {
    goOnline();
    answerMenu();
    // Sets the whole reply, so that the test can choose a failing status and its text.
    server.on("/game/Activity/useRedeemCode",
              vtest::LoopbackServer::reply(R"({"status":31,"info":"<b>兑换码已使用</b>"})"));
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    panel->input()->setText("USED-CODE-0001");
    tap(*panel->getBtn());
    settle();
    EXPECT_EQ(lastToast(), "<b>兑换码已使用</b>") << "as the server wrote it, never read as markup";
    EXPECT_FALSE(LoadingSpinner::isShown());
    Q::setToMain();
    auto again = enter();
    // Compares pointers: the same panel object comes back, which is why the typed code is still
    // there.
    EXPECT_EQ(again, panel) << "the screen stays cached";
    EXPECT_EQ(again->input()->text(), "USED-CODE-0001");
    vtest::savePanelShot(hs, "redeem");
}

TEST_F(RedeemCode, OfflineTheChecksThenTheNotice) {
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    // Five characters: the length rule answers before the offline notice does.
    panel->input()->setText("short");
    tap(*panel->getBtn());
    EXPECT_EQ(lastToast(), "兑换码输入错误，请核对后再次输入");
    // Ten characters, the shortest accepted length, so the tap gets as far as the connection
    // check.
    panel->input()->setText("ABCDEFGHIJ");
    tap(*panel->getBtn());
    EXPECT_EQ(lastToast(), "离线模式无法连接服务器");
    EXPECT_EQ(panel->input()->text(), "ABCDEFGHIJ");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(LoadingSpinner::isShown());
}

}  // namespace
