#pragma once
// The movie generator: placeholder movies in the game's movie format
// (docs/movie-format.md) from the manifests of kind "movies". Entries of one
// path make one movie folder:
//   <folder> movie w= h= fps= skip=x,y,w,h [skiplabel=]   size, rate and skip button
//   <folder> frame [color=rrggbb] [label=]                 one captioned frame, in order
// It writes "movie.xml", "frame0001.png" … and the skip button's "skip.png".
#include <vector>

#include "Manifest.h"

namespace assetgen {

bool generateMovies(const std::vector<Manifest>& manifests, const Context& context);

}  // namespace assetgen
