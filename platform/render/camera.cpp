#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {

// Cameras always run their disable step before they are deleted, so the list
// never holds a dangling pointer.
std::vector<Camera*>& liveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

uint64_t g_enableCount = 0;

// Depths this close to the camera plane are taken at this distance instead,
// so a point on the plane projects to a finite place.
constexpr float kMinDepth = 1e-6f;

float awayFromZero(float z) {
  if (std::fabs(z) >= kMinDepth) return z;
  return z < 0 ? -kMinDepth : kMinDepth;
}

}  // namespace

PLAT_REGISTER(Camera, r) {
  r.field("fieldOfView", &Camera::fieldOfView);
  r.field("nearClip", &Camera::nearClip);
  r.field("farClip", &Camera::farClip);
  r.field("priority", &Camera::priority);
}

void Camera::onEnable() {
  enabledAt_ = ++g_enableCount;
  auto& cameras = liveCameras();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::onDisable() { std::erase(liveCameras(), this); }

Camera::~Camera() { std::erase(liveCameras(), this); }

const std::vector<Camera*>& Camera::live() { return liveCameras(); }

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : liveCameras()) {
    if (!best || c->priority > best->priority || (c->priority == best->priority && c->enabledAt_ > best->enabledAt_))
      best = c;
  }
  return best;
}

float Camera::aspect() { return static_cast<float>(Display::width()) / static_cast<float>(Display::height()); }

// A field of view of 0 or 180 degrees has no projection; it is kept just inside.
float Camera::halfHeightAtUnitDepth() const {
  float fov = m::clamp(fieldOfView, 0.01f, 179.99f);
  return std::tan(fov * 0.5f * m::kDeg2Rad);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Transform& t = transform();
  Vec3 local = t.rotation().inverse() * (world - t.position());
  float depth = awayFromZero(local.z);
  float halfH = halfHeightAtUnitDepth() * depth;
  float halfW = halfH * aspect();
  float ndcX = local.x / halfW, ndcY = local.y / halfH;
  return {(ndcX + 1) * 0.5f * Display::width(), (ndcY + 1) * 0.5f * Display::height(), local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  const Transform& t = transform();
  float ndcX = 2 * s.x / Display::width() - 1, ndcY = 2 * s.y / Display::height() - 1;
  float halfH = halfHeightAtUnitDepth() * s.z;
  Vec3 local{ndcX * halfH * aspect(), ndcY * halfH, s.z};
  return t.position() + t.rotation() * local;
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Vec3 onNear = screenToWorldPoint({screen.x, screen.y, nearClip});
  Vec3 onFar = screenToWorldPoint({screen.x, screen.y, nearClip + 1});
  return {onNear, (onFar - onNear).normalized()};
}

}  // namespace plat
