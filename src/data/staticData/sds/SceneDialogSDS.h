#pragma once
// One line of a story dialogue ("sceneDialog" table); speaker 0 is the player's lead hero.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class SceneDialogSDS final : public AStaticDataStruct {
public:
    explicit SceneDialogSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int heroId() const { return _heroId; }
    [[nodiscard]] int pos() const { return _pos; }
    [[nodiscard]] const std::string& content() const { return _content; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _heroId = 0;
    int _pos = 0;
    std::string _content;
};

}  // namespace varnholt
