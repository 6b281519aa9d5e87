/*
 * Carries the data of one buff: fill() sets the members at construction, and most getters return
 * them as stored. The three graphic lists differ, since their getters compute a new vector on each
 * call, so a caller that needs one repeatedly does better to keep the result.
 */
#pragma once
// One timed effect of the "buff" table on a role, the wall or the crossbow.
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class BuffSDS final : public AStaticDataStruct {
public:
    explicit BuffSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int lastTime() const { return _lastTime; }
    [[nodiscard]] int arrowHitBuff() const { return _arrowHitBuff; }
    [[nodiscard]] int heroAttrPercentChange() const { return _heroAttrPercentChange; }
    [[nodiscard]] int bowAttrPercentAdd() const { return _bowAttrPercentAdd; }
    [[nodiscard]] int bowAttrCountAdd() const { return _bowAttrCountAdd; }
    [[nodiscard]] int hpExaHeroID() const { return _hpExaHeroID; }
    [[nodiscard]] const std::string& icon() const { return _icon; }
    [[nodiscard]] bool useSkeleton() const { return _useSkeleton; }
    [[nodiscard]] std::vector<std::string> buffRes() const;
    [[nodiscard]] std::vector<std::string> buffRes2() const;
    [[nodiscard]] std::vector<std::string> arrowRes() const;

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    // A plain string, so a row without a name and a row with an empty name read the same.
    std::string _name;
    int _type = 0;
    int _lastTime = 0;
    int _arrowHitBuff = 0;
    int _heroAttrPercentChange = 0;
    int _bowAttrPercentAdd = 0;
    int _bowAttrCountAdd = 0;
    int _hpExaHeroID = 0;
    std::string _icon;
    bool _useSkeleton = false;
    // Mutable so that the const getters can pass these lists to readGraphic() in modifiable form.
    mutable std::vector<std::string> _buffRes;
    mutable std::vector<std::string> _buffRes2;
    mutable std::vector<std::string> _arrowRes;
};

}  // namespace varnholt
