/*
 * Holds the screen state in variables shared by the whole process.
 */
#include "platform/display/display.h"

namespace plat {

namespace {
int g_width = 1920, g_height = 1080;
Orientation g_orientation = Orientation::LandscapeLeft;
}  // namespace

int Display::width() { return g_width; }
int Display::height() { return g_height; }
void Display::setSize(int width, int height) {
  // Zero or negative sizes become 1, so a ratio of the two never divides by zero.
  g_width = width > 0 ? width : 1;
  g_height = height > 0 ? height : 1;
}
Orientation Display::orientation() { return g_orientation; }
void Display::setOrientation(Orientation o) { g_orientation = o; }

}  // namespace plat
