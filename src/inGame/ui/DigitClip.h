#pragma once
// A digit clip of the HUD's counters: frame n shows the digit n, built from the
// ten pictures prefix + "0" … prefix + "9" of the atlas (the atlas may hold
// other pictures under the same prefix, such as a colon or a sign, which sort
// after the digits). It runs on no clock: the counters set its frame. Missing
// digits leave a transparent stand-in frame and a trace line.
#include <memory>
#include <string>

namespace engine {
class MovieClip;
}

namespace varnholt {

[[nodiscard]] std::shared_ptr<engine::MovieClip> makeDigitClip(const std::string& atlas, const std::string& prefix);

}  // namespace varnholt
