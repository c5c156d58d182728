/*
 * Builds the text of a scene file in one string and writes text to disk. propSceneText hands the
 * shape to SceneText, whose build writes the rooms in turn; object draws the values of one object,
 * writes them with its three components, then calls itself for the props. All values come from one
 * random stream, so a draw added, removed or moved changes the ones after it. Strings go into the
 * JSON without escaping, so a new kind must not contain quotes or backslashes.
 */
#include "scene_file_writer.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/node.h"
#include "platform/time/random.h"

namespace plat::bench {
namespace {

const char* const kKinds[] = {"chair", "table", "lamp", "shelf", "plant", "rug", "sofa", "bed", "desk"};

// The random values of one object, drawn in a fixed order (a braced list is
// evaluated left to right), so the file is the same with every compiler.
struct PropValues {
  std::string position, turn, weight, price, stock, rating, offset, reach, slots;
  bool usable;
  std::string target, volume, pitch, loops;
};

class SceneText {
 public:
  explicit SceneText(const PropScene& shape) : shape_(shape), random_(shape.seed) {}

  std::string build() {
    out_ = "{\n  \"objects\": [\n";
    for (int room = 0; room < shape_.rooms; ++room) {
      if (room) out_ += ",\n";
      object("room", 4, shape_.propsPerRoom);
    }
    out_ += "\n  ]\n}\n";
    // A member is not moved on return by itself, and a plain return would copy the whole text. The
    // id counter and generator are not reset, so a SceneText is good for one build.
    return std::move(out_);
  }

 private:
  // Two decimals, as a level editor would save them.
  std::string number(float lo, float hi) { return formatFloat(std::round(random_.range(lo, hi) * 100) / 100); }
  std::string vec3(float lo, float hi) {
    // Drawn into an array first because the operands of + have no fixed order of evaluation.
    std::string xyz[] = {number(lo, hi), number(lo, hi), number(lo, hi)};
    return "[" + xyz[0] + ", " + xyz[1] + ", " + xyz[2] + "]";
  }
  std::string whole(int lo, int hiExclusive) { return std::to_string(random_.rangeInt(lo, hiExclusive)); }

  PropValues draw() {
    // The order must follow the fields of PropValues. The upper bound of whole is left out of the
    // range: with 5,000 objects a target is 1 to 5000, exactly the ids in use. Usable is true for
    // three draws in four.
    return PropValues{vec3(-40, 40), number(0, 359), number(0.5f, 80), number(1, 900), whole(0, 20),
                      whole(1, 6),   vec3(-1, 1),    number(0.5f, 3),  whole(1, 5),    random_.rangeInt(0, 4) != 0,
                      whole(1, shape_.objectCount() + 1), number(0, 1), number(0.8f, 1.2f), whole(0, 4)};
  }

  // An object and, for a room, its props as children.
  void object(const std::string& kind, int indent, int props) {
    const std::string pad(indent, ' ');
    // Ids start at 1 and follow the order of writing, a room before its props: with 9 props each,
    // the rooms get 1, 11, 21 and so on.
    const std::string id = std::to_string(++lastId_);
    const PropValues v = draw();
    out_ += pad + "{\n";
    out_ += pad + "  \"id\": " + id + ", \"name\": \"" + kind + " " + id + "\", \"tag\": \"" + kind + "\",\n";
    out_ += pad + "  \"position\": " + v.position + ", \"rotation\": [0, " + v.turn + ", 0],\n";
    out_ += pad + "  \"components\": [\n";
    out_ += pad + "    {\"type\": \"PropStats\", \"weight\": " + v.weight + ", \"price\": " + v.price +
            ", \"stock\": " + v.stock + ", \"rating\": " + v.rating + ", \"label\": \"" + kind + " no. " + id +
            "\"},\n";
    out_ += pad + "    {\"type\": \"PropLink\", \"offset\": " + v.offset + ", \"reach\": " + v.reach +
            ", \"slots\": " + v.slots + ", \"usable\": " + (v.usable ? "true" : "false") + ", \"target\": " +
            v.target + "},\n";
    out_ += pad + "    {\"type\": \"PropSound\", \"cue\": \"" + kind + " creak\", \"volume\": " + v.volume +
            ", \"pitch\": " + v.pitch + ", \"loops\": " + v.loops + "}\n";
    out_ += pad + "  ]";
    if (props > 0) {
      out_ += ",\n" + pad + "  \"children\": [\n";
      for (int i = 0; i < props; ++i) {
        if (i) out_ += ",\n";
        // Nine props use each kind once and a tenth would be a chair again. Passing 0 props ends
        // the recursion.
        object(kKinds[i % std::size(kKinds)], indent + 4, 0);
      }
      out_ += "\n" + pad + "  ]";
    }
    out_ += "\n" + pad + "}";
  }

  PropScene shape_;
  Random random_;
  std::string out_;
  int lastId_ = 0;
};

}  // namespace

std::string propSceneText(const PropScene& shape) { return SceneText(shape).build(); }

bool writeTextFile(const std::string& path, const std::string& text) {
  // Binary mode keeps line ends as written on every platform.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Flushing brings out write errors that buffering would hide; a failed open also gives false.
  return static_cast<bool>(file.flush());
}

}  // namespace plat::bench
