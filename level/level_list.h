#pragma once
// The level list's progress operations, usable from any scene. Progress is
// two preferences: "openlevel" (highest unlocked level) and "key" (the
// selected level).
class levelmanager {
 public:
  // The selected level ("key"; 0 when absent).
  static int GetLevel();
  // When `selectedLevel` is unlocked: "key" = selectedLevel and the scene
  // "characterselection" is asked for. Otherwise nothing.
  static void setLevel(int selectedLevel);
  // Unlocks up to `levelNo` when it is beyond "openlevel": adds 100 to
  // "MoneyAmount" and raises "openlevel" to `levelNo`. Otherwise nothing.
  static void UpdateLevel(int levelNo);
};
