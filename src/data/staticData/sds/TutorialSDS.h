#pragma once
// One step of the guided tour (tables "tutorial" and "tutorialNewplatform"). The steps follow
// the ids: next and pre are the neighbouring ids whether or not those rows exist.
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class TutorialSDS final : public AStaticDataStruct {
public:
    // A highlighted area in design pixels.
    struct Rect {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool operator==(const Rect&) const = default;
    };

    explicit TutorialSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int serverStep() const { return _serverStep; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] const std::string& tip() const { return _tip; }
    [[nodiscard]] double maskAlpha() const;
    [[nodiscard]] bool isFirst() const { return _isFirst; }
    [[nodiscard]] bool resetGameFlag() const { return _resetGameFlag; }
    [[nodiscard]] int mcType() const { return _mcType; }
    [[nodiscard]] int offsetXType() const { return _offsetXType; }
    [[nodiscard]] int bonusType() const { return _bonusType; }
    [[nodiscard]] std::optional<Rect> rect() const;
    [[nodiscard]] int next() const { return id() + 1; }
    [[nodiscard]] int pre() const { return id() - 1; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _serverStep = 0;
    std::optional<std::string> _desc;
    std::string _tip;
    double _maskAlpha = 0;
    bool _isFirst = false;
    bool _resetGameFlag = false;
    int _mcType = 0;
    int _offsetXType = 0;
    int _bonusType = 0;
    std::vector<std::string> _rect;
};

}  // namespace varnholt
