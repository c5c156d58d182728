/*
 * Builds data nodes, looks up and replaces object members, and turns a node tree into compact JSON
 * text. toJson starts with an empty string and append adds to it, calling itself for list items
 * and object members, so the depth of the tree is the depth of recursion. Members are kept in
 * insertion order, which is also the order written.
 */
#include "platform/core/node.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace plat {

Node Node::boolean(bool v, int line) {
  Node n = make(Kind::Bool, line);
  n.bool_ = v;
  return n;
}

Node Node::number(double v, int line) {
  Node n = make(Kind::Number, line);
  n.number_ = v;
  return n;
}

Node Node::string(std::string v, int line) {
  Node n = make(Kind::String, line);
  n.text_ = std::move(v);
  return n;
}

// A linear search. The pointer refers to the member inside this node, so don't keep it across
// changes to the node.
const Node* Node::find(std::string_view key) const {
  for (const auto& [k, v] : members_)
    if (k == key) return &v;
  return nullptr;
}

// An existing key has its value replaced in place and keeps its position, so setting never creates
// duplicates.
Node& Node::set(std::string key, Node value) {
  for (auto& [k, v] : members_)
    if (k == key) return v = std::move(value);
  return members_.emplace_back(std::move(key), std::move(value)).second;
}

std::string_view Node::kindName(Kind k) {
  switch (k) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a true/false value";
    case Kind::Number: return "a number";
    case Kind::String: return "a text";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
  }
  return "?";
}

std::string formatFloat(float v) {
  if (std::isnan(v)) return "null";
  // JSON has no infinity; 1e999 is beyond the range of a double.
  if (std::isinf(v)) return v > 0 ? "1e999" : "-1e999";
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars adds no terminating zero, so the end pointer sets the length.
  return std::string(buf, res.ptr);
}

static void appendEscaped(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

static void append(std::string& out, const Node& n) {
  switch (n.kind()) {
    case Node::Kind::Null: out += "null"; break;
    case Node::Kind::Bool: out += n.asBool() ? "true" : "false"; break;
    case Node::Kind::Number: {
      double d = n.asNumber();
      // Whole values print without a fraction, and the limit keeps them within long long. Others
      // are narrowed to float first, so a float 0.1 stored as a double prints as 0.1, not
      // 0.10000000149.
      if (d == std::floor(d) && std::fabs(d) < 1e15) {
        out += std::to_string(static_cast<long long>(d));
      } else {
        out += formatFloat(static_cast<float>(d));
      }
      break;
    }
    case Node::Kind::String: appendEscaped(out, n.asString()); break;
    case Node::Kind::Array: {
      out += '[';
      for (size_t i = 0; i < n.items().size(); ++i) {
        if (i) out += ',';
        append(out, n.items()[i]);
      }
      out += ']';
      break;
    }
    case Node::Kind::Object: {
      out += '{';
      bool first = true;
      for (const auto& [k, v] : n.members()) {
        if (!first) out += ',';
        first = false;
        appendEscaped(out, k);
        out += ':';
        append(out, v);
      }
      out += '}';
      break;
    }
  }
}

std::string toJson(const Node& n) {
  std::string out;
  append(out, n);
  return out;
}

}  // namespace plat
