/*
 * Starts five atlas loads that share one completion counter.
 */
#include "support/MenuArt.h"

#include "managers/TextureManager.h"

namespace vtest {

bool loadMenuArt(engine::Runtime& runtime) {
    int done = 0;
    auto count = [&] { ++done; };
    varnholt::TextureManager::initMainUI(count);
    varnholt::TextureManager::initIcons(count);
    varnholt::TextureManager::initInGameUI(count);
    varnholt::TextureManager::initBaseUI(count);
    varnholt::TextureManager::initTutorial(count);
    // Fifty turns at most, so a load that never completes gives false instead of a hang.
    for (int i = 0; i < 50 && done < 5; ++i) runtime.step();
    return done == 5;
}

}  // namespace vtest
