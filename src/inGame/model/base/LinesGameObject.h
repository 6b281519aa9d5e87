#pragma once
// A moving battle object bound to one of the seven rows (0–6 from the top; row
// r lies on the line y = 160 + 70·r), whose view lives in that row's middle
// display layer. Changing the row moves the view to the new layer but does not
// refile the object in the registry's row lists: whoever moves a monster to
// another row refiles it around the change (removeMonster, setVIndex,
// addMonster).
#include "inGame/model/base/MovingGameObject.h"

namespace varnholt {

class LinesGameObject : public MovingGameObject {
public:
    // The view is not yet put on a layer.
    LinesGameObject(ViewPtr view, int row, bool joinRegistry = true);

    [[nodiscard]] virtual int vIndex() const { return _vIndex; }
    // Stores the row and puts the view on top of that row's middle layer.
    virtual void setVIndex(int row);
    // Queues the object and puts its view on top of its row's middle layer.
    virtual void addToScene();

protected:
    int _vIndex;
};

}  // namespace varnholt
