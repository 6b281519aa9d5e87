#include "data/gameConst/SkillConst.h"

#include <array>
#include <string_view>
#include <utility>

#include "toolkit/ds/HashMap.h"

namespace varnholt {

namespace {

using Builder = SpecSkillAnimaPtr (*)();

struct Entry {
    std::string_view name;
    std::string_view className;
    Builder build;
};

// The special skill animations by hero name ("弓箭" is the arrow), in the order
// they are added. The battle presentation supplies the classes; until then an
// entry has its name and no builder.
constexpr std::array<Entry, 31> kEntries{{
    {"吕蒙", "SpecSkillAnimaLvMeng", nullptr},
    {"赵云", "SpecSkillAnimaZhaoyun", nullptr},
    {"典韦", "SpecSkillAnimaDianwei", nullptr},
    {"鲁肃", "SpecSkillAnimaLusu", nullptr},
    {"荀彧", "SpecSkillAnimaXunyu", nullptr},
    {"陆逊", "SpecSkillAnimaLuxun", nullptr},
    {"祝融", "SpecSkillAnimaZhurong", nullptr},
    {"姜维", "SpecSkillAnimaJiangwei", nullptr},
    {"夏侯惇", "SpecSkillAnimaXiahoudun", nullptr},
    {"蔡文姬", "SpecSkillAnimaCaiwenji", nullptr},
    {"甘宁", "SpecSkillAnimaGanning", nullptr},
    {"张辽", "SpecSkillAnimaZhangliao", nullptr},
    {"黄月英", "SpecSkillAnimaHuangyueyin", nullptr},
    {"孙策", "SpecSkillAnimaSunce", nullptr},
    {"弓箭", "SpecSkillAnimaArrow", nullptr},
    {"诸葛亮", "SpecSkillAnimaZhugeliang", nullptr},
    {"步练师", "SpecSkillAnimaBulianshi", nullptr},
    {"帝孙权", "SpecSkillAnimaDisunquan", nullptr},
    {"乐进", "SpecSkillAnimaLejin", nullptr},
    {"刘禅", "SpecSkillAnimaLiuchan", nullptr},
    {"吕布", "SpecSkillAnimaLvbu", nullptr},
    {"庞德", "SpecSkillAnimaPangde", nullptr},
    {"张春华", "SpecSkillAnimaZhangchunhua", nullptr},
    {"法正", "SpecSkillAnimaFaZheng", nullptr},
    {"晋司马昭", "SpecSkillAnimaSiMaZhao", nullptr},
    {"曹丕", "SpecSkillAnimaCaoPi", nullptr},
    {"曹节", "SpecSkillAnimaCaoJie", nullptr},
    {"周泰", "SpecSkillAnimaZhouTai", nullptr},
    {"于吉", "SpecSkillAnimaYuJi", nullptr},
    {"曹植", "SpecSkillAnimaCaoZhi", nullptr},
    {"王异", "SpecSkillAnimaWangYi", nullptr},
}};

// Built on first use, once for the whole run.
const HashMap<std::string, Builder>& animaTable() {
    static const HashMap<std::string, Builder> table = [] {
        HashMap<std::string, Builder> t;
        for (const auto& e : kEntries) t.add(std::string(e.name), e.build);
        return t;
    }();
    return table;
}

SkillConst::SpecSkillAnimaSource& source() {
    static SkillConst::SpecSkillAnimaSource s;
    return s;
}

}  // namespace

void SkillConst::setSpecSkillAnimaSource(SpecSkillAnimaSource s) { source() = std::move(s); }

SpecSkillAnimaPtr SkillConst::getSpecSkillAnimaInstance(const std::string& name) {
    if (name.empty()) return nullptr;
    if (source()) return source()(name);
    Builder build = animaTable().getValue(name);
    return build ? build() : nullptr;
}

}  // namespace varnholt
