// GameUtils: the about text, delayed calls, skill clips, the boss glow and the
// formats.
#include <cmath>
#include <cstdio>

#include "app/Qel.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/core/SystemClock.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "platform/PlatformManager.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/DisplayUtils.h"
#include "utils/GameUtils.h"

#include "engine/core/SystemClock.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

std::vector<std::string> GameUtils::aboutUsLines() {
    // The test payment type counts as the same store, so a test build shows the contacts of the
    // real one.
    const bool store91 = PlatformManager::PAY_TYPE == PlatformManager::PAY_TYPE_91 ||
                         PlatformManager::PAY_TYPE == PlatformManager::PAY_TYPE_91_test;
    std::vector<std::string> lines{"", "", "", "【关于我们】"};
    lines.push_back("《" + Qel::GAME_NAME + "》" + "     " + "ver" + Qel::VERSION_STR + "_" +
                    std::to_string(PlatformManager::CHANNEL) + Platform::type);
    lines.push_back(ABOUT_RIGHTS_LINE);
    lines.insert(lines.end(), {"", "", "【问题反馈】",
                               "对于本游戏有任何问题和建议，请通过以下方式反馈给我们，每一条我们都将认真对待。"});
    lines.push_back("客服QQ：" + (store91 ? SUPPORT_QQ_91 : SUPPORT_QQ));
    lines.push_back("客服邮箱：" + (store91 ? SUPPORT_MAIL_91 : SUPPORT_MAIL));
    lines.insert(lines.end(), {"", "【创作人员】"});
    lines.insert(lines.end(), ABOUT_CREDITS.begin(), ABOUT_CREDITS.end());
    lines.push_back("");
    lines.push_back(ABOUT_RUNTIME_LINE);
    return lines;
}

std::shared_ptr<engine::DelayedCall> GameUtils::addSimpleDelayCall(std::function<void()> call, double delaySeconds,
                                                                   engine::Juggler* clock) {
    // The clock is only borrowed: the pointer is used during this call and not kept here.
    engine::Juggler& juggler = clock ? *clock : engine::Stage::juggler();
    return juggler.delayCall(std::move(call), delaySeconds < 0 ? 0 : delaySeconds);
}

std::shared_ptr<engine::MovieClip> GameUtils::createSkillMC(const std::string& name, double pivotX, double pivotY,
                                                           bool touchable, bool playOnce, double lifeMs,
                                                           std::function<void()> onEnd) {
    auto clip = TextureManager::createInGameMovieClip(StaticData::getSheetPath("skill/" + name + ".atf"),
                                                      name + "_view_", 25, touchable, playOnce, lifeMs,
                                                      std::move(onEnd));
    // The pivot can only be set on a clip that was made, so a missing one returns before the two
    // setters.
    if (!clip) return nullptr;
    clip->setPivotX(pivotX);
    clip->setPivotY(pivotY);
    return clip;
}

void GameUtils::setMSkillLabColorByQuality(GameLab& lab, int quality) {
    // A quality outside 1 to 5 keeps both values at 0, which gives black text with a black glow.
    std::uint32_t text = 0, glow = 0;
    switch (quality) {
        case 1: text = 0xFFFFFF, glow = 0x000000; break;
        case 2: text = 0x00E23A, glow = 0x004B15; break;
        case 3: text = 0x009CFF, glow = 0x0106DE; break;
        case 4: text = 0xFF22F7, glow = 0x580065; break;
        case 5: text = 0xFFD200, glow = 0x753A00; break;
        default: break;
    }
    lab.setColor(text);
    // The blur grows with the display scale: 2 at scale 1, 3 at scale 2. A new filter is made per
    // call because its colour depends on the quality.
    const double blur = 1 + DisplayUtils::scale;
    lab.setFilter(std::make_shared<engine::GlowFilter>(glow, 1, blur, blur, 36, 2));
}

// Gives each caller its own filter, so changing one does not alter another boss's glow.
std::shared_ptr<engine::GlowFilter> GameUtils::getBossFilter() {
    return std::make_shared<engine::GlowFilter>(0xBC0000, 2, 2, 2);
}

// Works in whole tenths to keep the decimal exact: 12.34 gives 123 tenths and "12.3", 12.0 gives
// "12". The tiny addition lifts products that binary fractions leave just under a half. Halves go
// up for negative numbers too, so -0.25 shows as "-0.2".
std::string GameUtils::getExpView(double n) {
    // One decimal, halves up; a trailing ".0" dropped.
    const long long tenths = detail::truncToInt64(std::floor(n * 10 + 0.5 + 1e-9));
    const long long whole = tenths / 10;
    // The remainder takes the sign of the dividend, so it is made positive before it is printed
    // after the point.
    const long long dec = std::llabs(tenths % 10);
    if (dec == 0) return std::to_string(whole);
    // Division truncates -3 tenths to a whole part of 0, which loses the minus, so it is put back
    // here. For -13 tenths the whole part is -1 and already carries it.
    std::string sign = (tenths < 0 && whole == 0) ? "-" : "";
    return sign + std::to_string(whole) + "." + std::to_string(dec);
}

// Replaces the two characters backslash and n, as they stand in table texts, with a real line
// break. The last piece gets a break as well, so the result always ends in one, and an empty text
// gives a single break.
std::string GameUtils::toNNNNTxt(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find("\\n", start);
        out += text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        out += "\n";
        if (at == std::string::npos) break;
        // Skips both characters of the marker. When the marker ends the text, start equals its
        // length, which substr accepts and answers with an empty piece.
        start = at + 2;
    }
    return out;
}

// Hours are not wrapped into days, and padding only widens single digits: 90061 seconds give
// "25:01:01" and 360000 give "100:00:00".
std::string GameUtils::formatTs(int seconds) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    return two(seconds / 3600) + ":" + two((seconds % 3600) / 60) + ":" + two(seconds % 60);
}

double GameUtils::getTsFromStr(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    // Six numbers must be read, so a date without a time stops at three and gives -1.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &sec) != 6) return -1;
    // The ranges are checked before the clock gets the date. Second 60 is let through, the value a
    // leap second has.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 ||
        sec < 0 || sec > 60)
        return -1;
    // The engine's clock and zone, the ones the day change reads too.
    return static_cast<double>(engine::SystemClock::epochMsOf(
        engine::LocalDate{.year = y, .month = mo, .day = d, .hours = h, .minutes = mi, .seconds = sec}));
}

}  // namespace varnholt
