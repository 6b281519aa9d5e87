#pragma once
// The skeleton generator: skeleton descriptions from every manifest of kind
// "skeletons". Each entry adds one armature to the skeleton file named by its
// path (entries of one path are gathered, in manifest order):
//
//   res/sheet/skeleton.xml             monster name=daobing weapon=blade set=inGameObj atlas=res/sheet/InGameObj.xml
//   res/sheet/effect/gx/skeleton.json  effect  name=gx motion=rays plays=1
//
// A ".xml" path is written in the XML syntax, a ".json" path in the JSON one,
// with the set's atlas description beside it as "texture.json" (made from the
// picture generator's XML description). `set` is the skeleton's name (default:
// the folder's name); `atlas` the XML atlas the armatures draw from (default:
// "texture.xml" beside the skeleton). The pictures (<armature>/<part>) come
// from the picture manifests, which run first; a picture the atlas lacks stops
// the generator. The format is docs/skeleton-format.md.
#include <vector>

#include "Manifest.h"

namespace assetgen {

bool generateSkeletons(const std::vector<Manifest>& manifests, const Context& context);

}  // namespace assetgen
