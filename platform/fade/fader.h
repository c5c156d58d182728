#pragma once
// Finding the scene's screen fader, or making one when the scene has none.
//
//   plat::Fader::find()->fadeOut(1);   // reveal the scene over a second
//
// A fader is made from, in this order: the template object given to find();
// else the prefab named by the setting "fader.prefab" (content-relative; see
// setTemplatePath); else a plain object holding a black ScreenFader. A made
// fader is active and starts covered, whatever its template's alpha was.
// A template or prefab without a ScreenFader is logged and passed over.
#include <string>

namespace plat {

class ScreenFader;
class SceneObject;

struct Fader {
  // The first fader among the active objects, else a new one. Null only
  // without a running engine.
  static ScreenFader* find();
  static ScreenFader* find(const SceneObject& templateObject);

  // Overrides the "fader.prefab" setting; "" goes back to the setting.
  static void setTemplatePath(std::string contentPath);
  static std::string templatePath();

  // The found (or made) fader's fadeIn / fadeOut: covers / reveals.
  static void fadeIn(float seconds);
  static void fadeOut(float seconds);
};

}  // namespace plat
