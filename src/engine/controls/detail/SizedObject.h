#pragma once
// A display object with a size of its own that setWidth/setHeight change (the
// slice images): it draws to that size instead of being scaled.
#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace engine::detail {

class SizedObject : public DisplayObject {
public:
    void setWidth(double v) override { setSize(v, _height); }
    void setHeight(double v) override { setSize(_width, v); }
    void setSize(double width, double height) {
        _width = std::max(0.0, width);
        _height = std::max(0.0, height);
        setRequiresRedraw();
    }
    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override {
        const Rectangle own{0, 0, _width, _height};
        if (targetSpace == this) return own;
        return getTransformationMatrix(targetSpace).transformBounds(own);
    }

protected:
    double _width = 0, _height = 0;
};

}  // namespace engine::detail
