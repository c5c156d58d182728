/*
 * Hands out a ScreenFader whether or not the scene already has one. Both find overloads return an
 * existing fader before making anything, then try their sources in turn until one yields a fader.
 * Copies of templates and prefabs pass through adopt, which readies or removes them; plainFader is
 * the last resort. A made fader lives in the world, where a later call can find it.
 */
#include "platform/fade/fader.h"

#include <vector>

#include "platform/engine/engine.h"
#include "platform/fade/screen_fader.h"
#include "platform/log/log.h"
#include "platform/scene/file/scene_build.h"
#include "platform/settings/settings.h"

namespace plat {
namespace {

std::string g_templatePath;

// The copy's fader, ready to use; else the copy is removed and null returned.
ScreenFader* adopt(World& world, SceneObject* made, const std::string& madeFrom) {
  if (!made) return nullptr;
  ScreenFader* fader = made->getInChildren<ScreenFader>(true);
  if (!fader) {
    Log::engine("fader: " + madeFrom + " has no ScreenFader; passed over");
    world.remove(*made);
    return nullptr;
  }
  // Activates the fader's object and its parents up to and including the copy's root, then stops,
  // so objects above the copy keep their state.
  for (SceneObject* o = &fader->object(); o; o = o == made ? nullptr : o->parent()) o->setActive(true);
  fader->setEnabled(true);
  // setAlpha keeps the queue, so a request still waiting would move alpha off 1 in a later late
  // step.
  fader->cancelFades();
  fader->setAlpha(1);
  return fader;
}

ScreenFader* fromPrefab(World& world) {
  std::string path = Fader::templatePath();
  if (path.empty()) return nullptr;
  std::vector<LoadIssue> issues;
  SceneObject* made = instantiatePrefab(world, path, nullptr, issues);
  for (const LoadIssue& i : issues) Log::engine("fader: " + i.text());
  // Any issue rejects the prefab, even when an object was built; adopt then gets null and the
  // caller goes on to the plain fader.
  if (!issues.empty() && made) {
    world.remove(*made);
    made = nullptr;
  }
  return adopt(world, made, "prefab " + path);
}

ScreenFader* plainFader(World& world) {
  SceneObject& o = world.createObject("ScreenFader");
  return &o.add<ScreenFader>();
}

}  // namespace

void Fader::setTemplatePath(std::string contentPath) { g_templatePath = std::move(contentPath); }

std::string Fader::templatePath() {
  return g_templatePath.empty() ? Settings::getString("fader.prefab") : g_templatePath;
}

ScreenFader* Fader::find() {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  World& world = e->world();
  if (ScreenFader* f = world.findFirst<ScreenFader>()) return f;
  if (ScreenFader* f = fromPrefab(world)) return f;
  return plainFader(world);
}

ScreenFader* Fader::find(const SceneObject& templateObject) {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  World& world = e->world();
  if (ScreenFader* f = world.findFirst<ScreenFader>()) return f;
  if (ScreenFader* f = adopt(world, &world.copy(templateObject), "template '" + templateObject.path() + "'")) return f;
  if (ScreenFader* f = fromPrefab(world)) return f;
  return plainFader(world);
}

void Fader::fadeIn(float seconds) {
  if (ScreenFader* f = find()) f->fadeIn(seconds);
}

void Fader::fadeOut(float seconds) {
  if (ScreenFader* f = find()) f->fadeOut(seconds);
}

}  // namespace plat
