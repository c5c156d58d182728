#pragma once
// The screen: its size in pixels and its orientation. The desktop host sets
// the size from the window; headless it is 1920 x 1080, landscape.
namespace plat {

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

struct Display {
  static int width();
  static int height();
  static void setSize(int width, int height);
  static Orientation orientation();
  static void setOrientation(Orientation);
};

}  // namespace plat
