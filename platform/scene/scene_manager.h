#pragma once
// Scenes by name. Names are literal and case-sensitive; several names may map
// to one file. A load happens at the end of the frame in which it was asked
// for; a later request in the same frame replaces an earlier one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Engine;
class SceneBuild;

// A scene loading in the background, a slice per frame on the main thread.
class BackgroundLoad {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool failed() const { return failed_; }
  void allowActivation(bool allow) { allowActivation_ = allow; }
  bool activationAllowed() const { return allowActivation_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
};

class SceneManager {
 public:
  explicit SceneManager(Engine&);
  ~SceneManager();

  // Reads the registry file (content/scenes.json): {"launch": NAME, "scenes": {NAME: FILE}}.
  bool readRegistry(const std::string& path);
  void registerScene(std::string name, std::string file);
  bool known(std::string_view name) const;
  std::string fileOf(std::string_view name) const;
  const std::string& launchScene() const { return launch_; }
  void setLaunchScene(std::string name) { launch_ = std::move(name); }

  void load(std::string_view name);
  std::shared_ptr<BackgroundLoad> loadInBackground(std::string_view name);
  // Loads a file at once, outside the registry (tests, --scene-file).
  bool loadFileNow(const std::string& file, std::string_view sceneName);
  const std::string& activeName() const { return active_; }
  // Objects built per frame by a background load.
  void setBackgroundBudget(int objectsPerFrame) { budget_ = objectsPerFrame; }

  // Frame hooks.
  void pollBackgroundLoad();
  void applyPendingLoad();

 private:
  bool switchTo(const std::string& file, const std::string& name, std::unique_ptr<SceneBuild> built);
  Engine& engine_;
  std::map<std::string, std::string, std::less<>> files_;
  std::string launch_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<BackgroundLoad> background_;
  std::unique_ptr<SceneBuild> backgroundBuild_;
  int budget_ = 200;
};

}  // namespace plat
