#pragma once
// The sound generator: one WAV file per manifest entry, whatever the name's
// ending (the game's mixer recognises WAV data by content, also in ".mp3"
// files). Entry kinds:
//   music  bpm= chords=<n:n:n,…> timbre= arp=up|down|pulse|none bass=0|1 drums=0|1
//          one bar of four beats per chord; every note ends inside the loop
//   notes  notes=<n:n:…> step=<ms> hold=<ms> timbre=     a chord (small step) or a jingle
//   click  hz= ms=                                        a short tick
//   hit    hz= to= ms= noise= brightness= seed=           a thump: falling tone and noise
//   sweep  from= to= ms= timbre=                          a rising or falling tone
// Every kind takes gain= (the peak level, 0 … 1). Notes are MIDI numbers.
#include <filesystem>

#include "Manifest.h"

namespace assetgen {

bool generateSounds(const Manifest& manifest, const Context& context);

}  // namespace assetgen
