#pragma once
// A parsed data value (from a scene file, a prefab override, a script or a
// settings file) that remembers the line it came from. Field codecs read and
// write this tree; the scene loader makes it from JSON.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

class Node {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

  Node() = default;
  static Node null(int line = 0) { return make(Kind::Null, line); }
  static Node boolean(bool v, int line = 0);
  static Node number(double v, int line = 0);
  static Node string(std::string v, int line = 0);
  static Node array(int line = 0) { return make(Kind::Array, line); }
  static Node object(int line = 0) { return make(Kind::Object, line); }

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }
  int line() const { return line_; }
  void setLine(int line) { line_ = line; }

  bool asBool() const { return bool_; }
  double asNumber() const { return number_; }
  const std::string& asString() const { return text_; }

  // Arrays.
  const std::vector<Node>& items() const { return items_; }
  std::vector<Node>& items() { return items_; }
  size_t size() const { return kind_ == Kind::Object ? members_.size() : items_.size(); }
  const Node& operator[](size_t i) const { return items_[i]; }
  Node& push(Node n) { return items_.emplace_back(std::move(n)); }

  // Objects keep their members in file order.
  using Member = std::pair<std::string, Node>;
  const std::vector<Member>& members() const { return members_; }
  std::vector<Member>& members() { return members_; }
  const Node* find(std::string_view key) const;
  Node& set(std::string key, Node value);

  static std::string_view kindName(Kind);

 private:
  static Node make(Kind k, int line) {
    Node n;
    n.kind_ = k;
    n.line_ = line;
    return n;
  }
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  int line_ = 0;
  double number_ = 0;
  std::string text_;
  std::vector<Node> items_;
  std::vector<Member> members_;
};

// Compact JSON text of a node (strings escaped, numbers in shortest form).
std::string toJson(const Node&);
// Shortest text that reads back as the same float ("20", "0.5", "1.00000012").
std::string formatFloat(float);

}  // namespace plat
