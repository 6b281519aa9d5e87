#pragma once
// An invisible tap area: a GameBtn whose up look is a fully transparent texture
// of its size. Off the stage it frees that texture and makes a new one when it
// comes back.
#include "toolkit/slComponent/GameBtn.h"

namespace varnholt {

class AlphaGameBtn : public GameBtn {
public:
    AlphaGameBtn(int width, int height);
    ~AlphaGameBtn() override;

    [[nodiscard]] int btnWidth() const { return _width; }
    [[nodiscard]] int btnHeight() const { return _height; }
    void dispose() override;

private:
    int _width, _height;
};

}  // namespace varnholt
