#pragma once
// The busy spinner: a nearly transparent cover that swallows every touch while
// a request is under way. Not counted: any hide ends it.
// Not drawn yet: state only; the UI toolkit adds the cover and the clip.
namespace varnholt {

class LoadingSpinner {
public:
    LoadingSpinner() = delete;

    static void show(bool showSpinner = true, double alpha = 0.1);
    static void hide();
    [[nodiscard]] static bool isShown();
};

}  // namespace varnholt
