// The settings popup in both variants: its rows, the switches that save the
// local record at once, and where its rows lead.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "login/account/AccountInGameCreatePanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "support/RawFiles.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/sound/SoundManager.h"
#include "ui/OnlineUi.h"
#include "ui/SettingPanel.h"
#include "ui/SmallWidgets.h"
#include "ui/TextMovie.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// The preferences, the panel state and the popup layer outlive a single test, so the fixture puts
// them into a known state before and after each one.
class SettingPanelTest : public OnlineUi {
protected:
    SettingPanelTest() {
        prefs().setMusicEffect(true);
        prefs().setMusicVoice(true);
        Q::reset();
    }
    // Tests here may leave music playing, a switch off or a popup open. All of that is undone so
    // that the next test doesn't inherit it.
    ~SettingPanelTest() override {
        prefs().setMusicEffect(true);
        prefs().setMusicVoice(true);
        SoundManager::stopBGM();
        Q::reset();
        UIMananger::removeAll(true);
    }
    static PreferenceInfo& prefs() { return GameUtils::preferenceInfo(); }
    // The labels of the popup's rows, in the order built.
    static std::vector<std::string> rowTexts(const SettingPanel& panel) {
        std::vector<std::string> out;
        // Font size 30 is what marks a row label, and labels of another size are skipped.
        // Visibility is not looked at, so a hidden row is listed too.
        for (int i = 0; i < panel.numChildren(); ++i)
            if (auto lab = std::dynamic_pointer_cast<GameLab>(panel.getChildAt(i)); lab && lab->fontSize() == 30)
                out.push_back(lab->text());
        return out;
    }
    // Reads the record from disk, not from memory, to prove that a tap really saved. The heroInfo
    // entry is itself a string of JSON, hence the second parse.
    static nlohmann::json savedPrefs() {
        const auto file = engine::FileStorage::rootDir(engine::Root::Storage) /
                          engine::LocalRecord::relativePath(RecordInfo::RECORD_NAME);
        const auto record = nlohmann::json::parse(vtest::readRaw(file), nullptr, false);
        // Parsing is set not to throw, so a missing or broken file ends here as JSON null. Looking
        // up a key in that gives null, which fails the caller's comparison with true or false.
        if (!record.is_object() || !record.contains("record")) return nullptr;
        return nlohmann::json::parse(record["record"]["heroInfo"].get<std::string>(), nullptr, false);
    }
    template <class T>
    static std::shared_ptr<T> shownPopup() {
        // Returns the first popup of the type, or null if there is none.
        for (const auto& p : PopupManager::getInstance().popups())
            if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
        return nullptr;
    }
};

}  // namespace

TEST_F(SettingPanelTest, PreLoginVariantHoldsOnlyTheSoundAboutAndAccountRows) {
    auto panel = std::make_shared<SettingPanel>(true);
    panel->show();
    EXPECT_DOUBLE_EQ(panel->getChildAt(0)->height(), 400);
    EXPECT_DOUBLE_EQ(panel->getChildAt(0)->width(), 640);
    EXPECT_EQ(rowTexts(*panel), (std::vector<std::string>{"音效", "背景音乐", "关于我们", "账号设置"}));
    // Rows that this variant lacks have no touch area at all, so their accessors return null.
    EXPECT_EQ(panel->manualArea(), nullptr);
    EXPECT_EQ(panel->codeArea(), nullptr);
    EXPECT_EQ(panel->annArea(), nullptr);
    ASSERT_NE(panel->accountText(), nullptr);
    EXPECT_EQ(panel->accountText()->text(), "未绑定");
    ASSERT_NE(panel->bindBtn(), nullptr);
    vtest::savePanelShot(hs, "settings-prelogin");

    // "绑定邮箱" opens the account popup and closes the settings.
    std::weak_ptr<SettingPanel> weak = panel;
    // Drops the test's own reference. Otherwise the panel would stay alive and the expiry check
    // could never pass.
    panel.reset();
    // The temporary from lock() keeps the panel alive until the tap has finished, although that
    // tap closes it.
    tap(*weak.lock()->bindBtn());
    EXPECT_TRUE(weak.expired());
    auto account = shownPopup<AccountInGameCreatePanel>();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->titleLab()->text(), "创建并绑定账号");
    // Going back must leave the layer empty, so the settings do not reappear.
    tap(*account->backBtn());
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
}

TEST_F(SettingPanelTest, FullVariantRowsAndTheRedeemCodeFlag) {
    auto& my = GameUtils::myInfo();
    my.accountName = "lord@example.com";
    my.isShowCode = false;
    auto panel = std::make_shared<SettingPanel>(false);
    EXPECT_DOUBLE_EQ(panel->getChildAt(0)->height(), 480);
    // The redeem code row is listed although its flag is off: it is built but hidden, as the next
    // checks show.
    EXPECT_EQ(rowTexts(*panel),
              (std::vector<std::string>{"音效", "背景音乐", "关于我们", "图鉴", "兑换码", "账号设置", "公告"}));
    EXPECT_FALSE(panel->codeLabel()->visible());
    EXPECT_FALSE(panel->codeArea()->visible());
    EXPECT_EQ(panel->accountText()->text(), "lord@example.com");
    EXPECT_TRUE(panel->accountText()->underline());
    // With an account name set there is nothing to bind, so the button is not created.
    EXPECT_EQ(panel->bindBtn(), nullptr);

    my.isShowCode = true;
    my.accountName.clear();
    // Builds a new panel after the flag has changed and doesn't rely on an open one following it.
    panel = std::make_shared<SettingPanel>(false);
    panel->show();
    EXPECT_TRUE(panel->codeArea()->visible());
    vtest::savePanelShot(hs, "settings-full");
    panel->hide();
}

TEST_F(SettingPanelTest, RowsLeadWhereTheySay) {
    Q::setPanelState(Q::STATE_MAIN_MENU);
    // "关于我们": the text roll over the popup, which stays.
    auto panel = std::make_shared<SettingPanel>(false);
    panel->show();
    tap(*panel->aboutArea());
    EXPECT_TRUE(PopupManager::contain(panel));
    bool rolling = false;
    // The roll is a child of the top container and not a popup, so it is searched for by type.
    for (int i = 0; i < UIMananger::getTopContainer()->numChildren(); ++i)
        rolling |= std::dynamic_pointer_cast<TextMovie>(UIMananger::getTopContainer()->getChildAt(i)) != nullptr;
    EXPECT_TRUE(rolling);
    // Removes the roll before the next row is tried.
    UIMananger::getTopContainer()->removeChildren(0, -1, true);

    // "公告": closes, then the announcement popup.
    std::weak_ptr<SettingPanel> weak = panel;
    panel.reset();
    tap(*weak.lock()->annArea());
    EXPECT_TRUE(weak.expired());
    auto ann = shownPopup<AnnoucementPanel>();
    ASSERT_NE(ann, nullptr);
    ann->hide();

    // "图鉴": closes, then the manual.
    panel = std::make_shared<SettingPanel>(false);
    panel->show();
    weak = panel;
    panel.reset();
    tap(*weak.lock()->manualArea());
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Q::curState(), Q::STATE_GAME_MANUAL);

    // "兑换码": the switch takes the popup off the layer.
    GameUtils::myInfo().isShowCode = true;
    panel = std::make_shared<SettingPanel>(false);
    panel->show();
    weak = panel;
    panel.reset();
    tap(*weak.lock()->codeArea());
    EXPECT_EQ(Q::curState(), Q::STATE_EXCHANGECODE);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SettingPanelTest, EachSwitchTapSavesTheRecordAndMusicRestartsItsTrack) {
    // A track must be playing first, or switching music back on would have nothing to restart.
    GameSound::playBGM("qel_menu.mp3");
    const auto& sound = SoundManager::getInstance();
    ASSERT_FALSE(sound.urlBGM().empty());
    auto panel = std::make_shared<SettingPanel>(false);
    panel->show();
    EXPECT_EQ(panel->effectSwitch()->shown()->upState(), TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "onBtn"));

    tap(*panel->effectSwitch()->shown());
    EXPECT_FALSE(prefs().musicEffect());
    EXPECT_DOUBLE_EQ(sound.volumeFX(), 0);
    // The shown button is fetched again after the tap, so the check reads the current look.
    EXPECT_EQ(panel->effectSwitch()->shown()->upState(), TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "offBtn"));
    EXPECT_EQ(savedPrefs()["musicEffect"], false);
    // The other switch must keep its saved value.
    EXPECT_EQ(savedPrefs()["musicVoice"], true);

    // A copy, not a reference, so it still holds the old channel after the restart.
    const auto before = sound.channelBGM();
    tap(*panel->musicSwitch()->shown());
    EXPECT_FALSE(prefs().musicVoice());
    EXPECT_DOUBLE_EQ(sound.volumeBGM(), 0);
    EXPECT_EQ(savedPrefs()["musicVoice"], false);
    tap(*panel->musicSwitch()->shown());
    EXPECT_TRUE(prefs().musicVoice());
    EXPECT_DOUBLE_EQ(sound.volumeBGM(), SoundManager::MAX_SOUND_VOLUME);
    EXPECT_EQ(savedPrefs()["musicVoice"], true);
    // The track starts again from its beginning on a channel of its own.
    ASSERT_NE(sound.channelBGM(), nullptr);
    EXPECT_NE(sound.channelBGM(), before);
    panel->hide();
}
