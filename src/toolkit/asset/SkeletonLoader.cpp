/*
 * Fills the shared factory with the set that readSkeletonSet() delivers, unless the name is
 * already registered. Skeleton and atlas go in under the same name, so removeData() can clear both
 * with it.
 */
#include "toolkit/asset/SkeletonLoader.h"

#include "engine/core/Trace.h"
#include "toolkit/asset/detail/SkeletonSetReader.h"

namespace varnholt {

SkeletonLoader::SkeletonLoader(const std::string& folder, const std::string& name, std::function<void()> onComplete,
                               bool usePng, bool useJson) {
    if (factory.hasSkeletonData(name)) {
        if (onComplete) onComplete();
        return;
    }
    const std::string descriptions = useJson ? ".json" : ".xml";
    detail::SkeletonSetFiles files{folder + (usePng ? "/texture.png" : "/texture.atf"),
                                   folder + "/texture" + descriptions, folder + "/skeleton" + descriptions, useJson,
                                   !usePng, name};
    // The callback captures copies and never `this`, so the loader may be a temporary, as in
    // SimpleSkeletonMC.
    detail::readSkeletonSet(std::move(files), [folder, name, onComplete = std::move(onComplete)](
                                                  std::optional<detail::SkeletonSet> set) {
        if (set) {
            factory.addSkeletonData(std::move(set->skeleton), name);
            factory.addTextureAtlas(std::move(set->atlas), name);
            engine::trace("[skeleton load complete] " + folder);
        }
        // Also runs after a failed read, so the call alone does not prove that the set is
        // registered.
        if (onComplete) onComplete();
    });
}

void SkeletonLoader::removeData(const std::string& name) {
    factory.removeSkeletonData(name);
    factory.removeTextureAtlas(name);
}

}  // namespace varnholt
