/*
 * Lists the columns of a tutorial step and interprets two of them, the mask's opacity and the
 * highlighted area.
 */
#include "data/staticData/sds/TutorialSDS.h"

#include "data/staticData/StaticData.h"

namespace varnholt {

const SdsFieldTable& TutorialSDS::fields() const {
    static const SdsFieldTable table(
        "TutorialSDS",
        {
          SDS_FIELD(TutorialSDS, serverStep), SDS_FIELD(TutorialSDS, desc), SDS_FIELD(TutorialSDS, tip),
          SDS_FIELD(TutorialSDS, maskAlpha), SDS_FIELD(TutorialSDS, isFirst), SDS_FIELD(TutorialSDS, resetGameFlag),
          SDS_FIELD(TutorialSDS, mcType), SDS_FIELD(TutorialSDS, offsetXType), SDS_FIELD(TutorialSDS, bonusType),
          SDS_FIELD(TutorialSDS, rect)});
    return table;
}

// A step with a tip gets 0.4 whatever is stored. Without one, a stored 0 reads as -1.
double TutorialSDS::maskAlpha() const {
    if (!_tip.empty()) return 0.4;
    return _maskAlpha == 0 ? -1 : _maskAlpha;
}

std::optional<TutorialSDS::Rect> TutorialSDS::rect() const {
    // Fewer than four entries mean no area; entries past the fourth are ignored.
    if (_rect.size() < 4) return std::nullopt;
    return Rect{StaticData::changeType(0.0, _rect[0]), StaticData::changeType(0.0, _rect[1]),
                StaticData::changeType(0.0, _rect[2]), StaticData::changeType(0.0, _rect[3])};
}

}  // namespace varnholt
