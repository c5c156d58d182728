/*
 * Keeps one shared list of enabled markers and filters it by distance from the tracked transform.
 * Enabling a marker appends it once; disabling or destroying it takes it out. The range query
 * walks that list anew on each call and gives an empty result when nothing is tracked.
 */
#include "platform/minimap/minimap.h"

#include <algorithm>

namespace plat {
namespace {

// Markers run their disable step before deletion, so no entry dangles.
std::vector<MapMarker*>& liveMarkers() {
  static std::vector<MapMarker*> markers;
  return markers;
}

}  // namespace

PLAT_REGISTER(Minimap, r) {
  r.field("referenceCamera", &Minimap::referenceCamera);
  r.field("tracked", &Minimap::tracked);
  r.field("radarRadius", &Minimap::radarRadius);
}

PLAT_REGISTER(MapMarker, r) {
  r.field("target", &MapMarker::target);
  r.field("icon", &MapMarker::icon);
}

std::vector<MapMarker*> Minimap::markersInRange() const {
  std::vector<MapMarker*> out;
  Transform* centre = tracked.get();
  if (!centre) return out;
  Vec3 c = centre->position();
  for (MapMarker* mk : liveMarkers()) {
    Vec3 d = mk->marked().position() - c;
    // Height is ignored and squares are compared: with radius 50, an offset of (30, 200, 40) gives
    // 900 + 1600 = 2500 and still counts as in range.
    if (d.x * d.x + d.z * d.z <= radarRadius * radarRadius) out.push_back(mk);
  }
  return out;
}

Transform& MapMarker::marked() const {
  Transform* t = target.get();
  return t ? *t : transform();
}

const std::vector<MapMarker*>& MapMarker::live() { return liveMarkers(); }

void MapMarker::onEnable() {
  auto& markers = liveMarkers();
  if (std::find(markers.begin(), markers.end(), this) == markers.end()) markers.push_back(this);
}

void MapMarker::onDisable() { std::erase(liveMarkers(), this); }

MapMarker::~MapMarker() { std::erase(liveMarkers(), this); }

}  // namespace plat
