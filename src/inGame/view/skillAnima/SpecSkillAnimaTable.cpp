/*
 * Turns a name into a new animation object. A compile-time list pairs each name with a function
 * that builds one class; the first lookup copies the list into a hash map, and create() finds the
 * function there and calls it. Objects are made at the call, so the table itself holds none.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaTable.h"

#include <array>
#include <string_view>

#include "inGame/view/skillAnima/SpecSkillAnimaArrow.h"
#include "inGame/view/skillAnima/SpecSkillAnimaBulianshi.h"
#include "inGame/view/skillAnima/SpecSkillAnimaCaiwenji.h"
#include "inGame/view/skillAnima/SpecSkillAnimaCaoJie.h"
#include "inGame/view/skillAnima/SpecSkillAnimaCaoPi.h"
#include "inGame/view/skillAnima/SpecSkillAnimaCaoZhi.h"
#include "inGame/view/skillAnima/SpecSkillAnimaDianwei.h"
#include "inGame/view/skillAnima/SpecSkillAnimaDisunquan.h"
#include "inGame/view/skillAnima/SpecSkillAnimaFaZheng.h"
#include "inGame/view/skillAnima/SpecSkillAnimaGanning.h"
#include "inGame/view/skillAnima/SpecSkillAnimaHuangyueyin.h"
#include "inGame/view/skillAnima/SpecSkillAnimaJiangwei.h"
#include "inGame/view/skillAnima/SpecSkillAnimaLejin.h"
#include "inGame/view/skillAnima/SpecSkillAnimaLiuchan.h"
#include "inGame/view/skillAnima/SpecSkillAnimaLusu.h"
#include "inGame/view/skillAnima/SpecSkillAnimaLuxun.h"
#include "inGame/view/skillAnima/SpecSkillAnimaLvMeng.h"
#include "inGame/view/skillAnima/SpecSkillAnimaLvbu.h"
#include "inGame/view/skillAnima/SpecSkillAnimaPangde.h"
#include "inGame/view/skillAnima/SpecSkillAnimaSiMaZhao.h"
#include "inGame/view/skillAnima/SpecSkillAnimaSunce.h"
#include "inGame/view/skillAnima/SpecSkillAnimaWangYi.h"
#include "inGame/view/skillAnima/SpecSkillAnimaXiahoudun.h"
#include "inGame/view/skillAnima/SpecSkillAnimaXunyu.h"
#include "inGame/view/skillAnima/SpecSkillAnimaYuJi.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhangchunhua.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhangliao.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhaoyun.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhouTai.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhugeliang.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhurong.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

namespace {

using Builder = SpecSkillAnimaPtr (*)();

// One function per class, all with the same signature, so that their addresses fit the Builder
// type. make_shared needs the complete class, which is why the header of each listed class is
// included above.
template <class Anima>
SpecSkillAnimaPtr make() {
    return std::make_shared<Anima>();
}

// One row of the list. The views point at string literals, which live as long as the program, and
// this keeps the list constexpr. A new row also needs the array size raised: too many rows do not
// compile, while a size larger than the list leaves rows with an empty name and a null builder.
struct Entry {
    std::string_view name;
    std::string_view className;
    // A plain function pointer, null when nothing is set, which create() tests for.
    Builder build;
};

// In the order they are added.
constexpr std::array<Entry, 31> kEntries{{
    {"吕蒙", "SpecSkillAnimaLvMeng", &make<SpecSkillAnimaLvMeng>},
    {"赵云", "SpecSkillAnimaZhaoyun", &make<SpecSkillAnimaZhaoyun>},
    {"典韦", "SpecSkillAnimaDianwei", &make<SpecSkillAnimaDianwei>},
    {"鲁肃", "SpecSkillAnimaLusu", &make<SpecSkillAnimaLusu>},
    {"荀彧", "SpecSkillAnimaXunyu", &make<SpecSkillAnimaXunyu>},
    {"陆逊", "SpecSkillAnimaLuxun", &make<SpecSkillAnimaLuxun>},
    {"祝融", "SpecSkillAnimaZhurong", &make<SpecSkillAnimaZhurong>},
    {"姜维", "SpecSkillAnimaJiangwei", &make<SpecSkillAnimaJiangwei>},
    {"夏侯惇", "SpecSkillAnimaXiahoudun", &make<SpecSkillAnimaXiahoudun>},
    {"蔡文姬", "SpecSkillAnimaCaiwenji", &make<SpecSkillAnimaCaiwenji>},
    {"甘宁", "SpecSkillAnimaGanning", &make<SpecSkillAnimaGanning>},
    {"张辽", "SpecSkillAnimaZhangliao", &make<SpecSkillAnimaZhangliao>},
    {"黄月英", "SpecSkillAnimaHuangyueyin", &make<SpecSkillAnimaHuangyueyin>},
    {"孙策", "SpecSkillAnimaSunce", &make<SpecSkillAnimaSunce>},
    {"弓箭", "SpecSkillAnimaArrow", &make<SpecSkillAnimaArrow>},
    {"诸葛亮", "SpecSkillAnimaZhugeliang", &make<SpecSkillAnimaZhugeliang>},
    {"步练师", "SpecSkillAnimaBulianshi", &make<SpecSkillAnimaBulianshi>},
    {"帝孙权", "SpecSkillAnimaDisunquan", &make<SpecSkillAnimaDisunquan>},
    {"乐进", "SpecSkillAnimaLejin", &make<SpecSkillAnimaLejin>},
    {"刘禅", "SpecSkillAnimaLiuchan", &make<SpecSkillAnimaLiuchan>},
    {"吕布", "SpecSkillAnimaLvbu", &make<SpecSkillAnimaLvbu>},
    {"庞德", "SpecSkillAnimaPangde", &make<SpecSkillAnimaPangde>},
    {"张春华", "SpecSkillAnimaZhangchunhua", &make<SpecSkillAnimaZhangchunhua>},
    {"法正", "SpecSkillAnimaFaZheng", &make<SpecSkillAnimaFaZheng>},
    {"晋司马昭", "SpecSkillAnimaSiMaZhao", &make<SpecSkillAnimaSiMaZhao>},
    {"曹丕", "SpecSkillAnimaCaoPi", &make<SpecSkillAnimaCaoPi>},
    {"曹节", "SpecSkillAnimaCaoJie", &make<SpecSkillAnimaCaoJie>},
    {"周泰", "SpecSkillAnimaZhouTai", &make<SpecSkillAnimaZhouTai>},
    {"于吉", "SpecSkillAnimaYuJi", &make<SpecSkillAnimaYuJi>},
    {"曹植", "SpecSkillAnimaCaoZhi", &make<SpecSkillAnimaCaoZhi>},
    {"王异", "SpecSkillAnimaWangYi", &make<SpecSkillAnimaWangYi>},
}};

// Built on first use, once for the whole run.
const HashMap<std::string, Builder>& animaTable() {
    // A local static is initialised at the first call, and the language guarantees this happens
    // once even with several threads. The lambda fills the map before it becomes const.
    static const HashMap<std::string, Builder> table = [] {
        HashMap<std::string, Builder> t;
        // The map's keys are std::string, so each view is copied. Names should stay unique, since
        // one key can lead to one builder.
        for (const auto& e : kEntries) t.add(std::string(e.name), e.build);
        return t;
    }();
    return table;
}

}  // namespace

SpecSkillAnimaPtr SpecSkillAnimaTable::create(const std::string& name) {
    // An unknown name is expected to give a null pointer. Calling that would be undefined
    // behaviour, hence the test before the call. "曹丕", for example, finds
    // make<SpecSkillAnimaCaoPi>, and each call returns a separate object.
    Builder build = animaTable().getValue(name);
    return build ? build() : nullptr;
}

}  // namespace varnholt
