#pragma once
// One evolution grade of the "heroEvolution" table: what a hero at that grade is and what
// the step to the next grade costs. Found by its grade (evolutionNum), not by its key.
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class HeroEvolutionSDS final : public AStaticDataStruct {
public:
    explicit HeroEvolutionSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int evolutionNum() const { return _evolutionNum; }
    [[nodiscard]] int levelLimit() const { return _levelLimit; }
    [[nodiscard]] double attributeK() const { return _attributeK; }
    [[nodiscard]] int needSoulCount() const { return _needSoulCount; }
    [[nodiscard]] int quality() const { return _quality; }
    [[nodiscard]] int skillChange() const { return _skillChange; }
    [[nodiscard]] const std::string& icon() const { return _icon; }
    [[nodiscard]] const std::vector<std::string>& needItemCount() const { return _needItemCount; }
    [[nodiscard]] const std::vector<std::string>& needItemCountSSR() const { return _needItemCountSSR; }
    [[nodiscard]] const std::vector<std::string>& itemID() const { return _itemID; }
    // The counts of itemID a hero of that row quality pays: heroes of quality 5
    // and more pay the SSR counts.
    [[nodiscard]] const std::vector<std::string>& needItemCountFor(int heroQuality) const {
        return heroQuality >= 5 ? _needItemCountSSR : _needItemCount;
    }
    [[nodiscard]] int getNeedItemCountBelow6() const;
    [[nodiscard]] int getNeedItemIDBelow6() const;

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _evolutionNum = 0;
    int _levelLimit = 0;
    double _attributeK = 1;
    int _needSoulCount = 0;
    int _quality = 0;
    int _skillChange = 0;
    std::string _icon;
    std::vector<std::string> _needItemCount;
    std::vector<std::string> _needItemCountSSR;
    std::vector<std::string> _itemID;
};

}  // namespace varnholt
