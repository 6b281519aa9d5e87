/*
 * Remembers the met monster ids in one function-local static vector, created on first use and
 * shared by all callers. A second init without clear therefore repeats its ids.
 */
#include "data/info/MonsterManual.h"

#include <algorithm>

namespace varnholt {

std::vector<int>& MonsterManual::list() {
    static std::vector<int> ids;
    return ids;
}

void MonsterManual::init(const std::vector<int>& ids) { list().insert(list().end(), ids.begin(), ids.end()); }

bool MonsterManual::containMonster(int id) { return std::find(list().begin(), list().end(), id) != list().end(); }

void MonsterManual::addMonster(int id) { list().push_back(id); }

void MonsterManual::clear() { list().clear(); }

}  // namespace varnholt
