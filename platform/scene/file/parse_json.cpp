// JSON text (with comments) to a Node tree that keeps the line of each value.
#include <simdjson.h>

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/scene/file/issue_list.h"
#include "platform/scene/file/json_text.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/file/text_file.h"

namespace plat {
namespace {

namespace json = simdjson::ondemand;
using simdjson::error_code;

// A problem at a byte offset into the prepared text; parseJson turns the offset into a line and
// column.
struct Fault {
  size_t offset;
  std::string what;
};

std::string describe(error_code e) {
  switch (e) {
    case simdjson::TAPE_ERROR: return "unexpected text here (a missing comma, colon, quote or bracket?)";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT: return "a { or [ is not closed";
    case simdjson::INCORRECT_TYPE:
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
      return "not a value (values are texts in quotes, numbers, true, false, null, { } or [ ])";
    case simdjson::NUMBER_ERROR: return "not a valid number";
    case simdjson::STRING_ERROR: return "a text has a bad escape";
    case simdjson::UTF8_ERROR: return "the file is not valid UTF-8";
    case simdjson::DEPTH_ERROR: return "nested too deep";
    case simdjson::EMPTY: return "the file is empty";
    case simdjson::TRAILING_CONTENT: return "text after the end of the document";
    default: return simdjson::error_message(e);
  }
}

// The keys of one object met so far: a look along the members for the
// usual handful, a hash set once there are many.
class KeySet {
 public:
  // Must be called before the key is added to the object's members, and with the same object each
  // time, as the set is filled from that object once.
  bool seen(const Node& object, std::string_view key) {
    const auto& members = object.members();
    // With 0 to 15 members a scan is enough. At 16 the set takes in those 16 keys, and from then
    // on each new key is added by the insert below.
    if (members.size() < kLinearUpTo)
      return std::any_of(members.begin(), members.end(), [&](const Node::Member& m) { return m.first == key; });
    if (many_.empty())
      for (const Node::Member& m : members) many_.insert(m.first);
    return !many_.insert(std::string(key)).second;
  }

 private:
  static constexpr size_t kLinearUpTo = 16;
  std::unordered_set<std::string> many_;
};

// Walks the parser's view of the text into a Node tree. The first problem
// ends the walk and is kept in `fault`.
class TreeBuilder {
 public:
  // The builder keeps references to the text and the document, so both must outlive it.
  TreeBuilder(const simdjson::padded_string& text, json::document& doc)
      : text_(text), doc_(doc), lines_(std::string_view(text.data(), text.size())) {}

  // Reads the single top value, then checks that nothing comes after it. On false, fault is set
  // and out may hold a partly built tree.
  bool root(Node& out) {
    json::json_type type;
    if (error_code e = doc_.type().get(type)) return fail(e);
    std::string_view token;
    if (error_code e = doc_.raw_json_token().get(token)) return fail(e);
    const int line = lineOf(token.data());
    // simdjson gives a container as a value but a lone scalar only through the document itself,
    // hence the two routes.
    if (type == json::json_type::object || type == json::json_type::array) {
      json::value v;
      if (error_code e = doc_.get_value().get(v)) return fail(e);
      if (!value(v, 1, out)) return false;
    } else if (!scalar(doc_, type, line, out)) {
      return false;
    }
    // At the end of the text current_location gives an error, so success here means something is
    // left over.
    const char* rest = nullptr;
    if (!doc_.current_location().get(rest)) return fail(rest, "text after the end of the document");
    return true;
  }

  std::optional<Fault> fault;

 private:
  bool value(json::value v, int depth, Node& out) {
    json::json_type type;
    if (error_code e = v.type().get(type)) return fail(e);
    // The token is taken before the value is read, since reading moves the parser past it.
    const char* at = v.raw_json_token().data();
    const int line = lineOf(at);
    switch (type) {
      case json::json_type::object:
        // The root container has depth 1, so kMaxJsonDepth levels pass and the next one fails;
        // this also bounds the recursion.
        if (depth > kMaxJsonDepth) return fail(at, "nested too deep");
        return object(v, depth, line, out);
      case json::json_type::array:
        if (depth > kMaxJsonDepth) return fail(at, "nested too deep");
        return array(v, depth, line, out);
      default: return scalar(v, type, line, out);
    }
  }

  bool object(json::value v, int depth, int line, Node& out) {
    json::object object;
    if (error_code e = v.get_object().get(object)) return fail(e);
    out = Node::object(line);
    KeySet keys;
    for (auto result : object) {
      json::field field;
      if (error_code e = std::move(result).get(field)) return fail(e);
      const char* keyAt = field.key().raw() - 1;  // the opening quote; read before the key is unescaped
      std::string_view key;
      if (error_code e = field.unescaped_key().get(key)) return fail(e);
      if (keys.seen(out, key)) return fail(keyAt, "the key \"" + std::string(key) + "\" appears twice");
      // The member is added empty and filled in place. The reference stays good because the nested
      // call adds only to the member, not to this object's list.
      Node& member = out.members().emplace_back(std::string(key), Node()).second;
      if (!value(field.value(), depth + 1, member)) return false;
    }
    return true;
  }

  bool array(json::value v, int depth, int line, Node& out) {
    json::array array;
    if (error_code e = v.get_array().get(array)) return fail(e);
    out = Node::array(line);
    for (auto result : array) {
      json::value item;
      if (error_code e = std::move(result).get(item)) return fail(e);
      if (!value(item, depth + 1, out.push(Node()))) return false;
    }
    return true;
  }

  // For a value inside the tree and for a document that is a lone scalar.
  template <class V>
  bool scalar(V& v, json::json_type type, int line, Node& out) {
    switch (type) {
      case json::json_type::number: {
        double d;
        if (error_code e = v.get_double().get(d)) return fail(e);
        out = Node::number(d, line);
        return true;
      }
      case json::json_type::string: {
        std::string_view s;
        // The view points into the parser's own buffer, so the node gets a copy.
        if (error_code e = v.get_string().get(s)) return fail(e);
        out = Node::string(std::string(s), line);
        return true;
      }
      case json::json_type::boolean: {
        bool b;
        if (error_code e = v.get_bool().get(b)) return fail(e);
        out = Node::boolean(b, line);
        return true;
      }
      case json::json_type::null: {
        bool isNull = false;
        // The type is judged from the first character, so a word such as "nope" can arrive here;
        // an error or false turns it away.
        if (error_code e = v.is_null().get(isNull)) return fail(e);
        if (!isNull) return fail(simdjson::N_ATOM_ERROR);
        out = Node::null(line);
        return true;
      }
      default: return fail(simdjson::INCORRECT_TYPE);
    }
  }

  int lineOf(const char* p) { return lines_.line(offsetOf(p)); }
  size_t offsetOf(const char* p) const {
    // Offsets are clamped to the text, so placeOf is given a position within it or at its end.
    if (p < text_.data()) return 0;
    return std::min(static_cast<size_t>(p - text_.data()), text_.size());
  }

  // Where the parser stopped, or the end of the text when it ran off it.
  bool fail(error_code e) {
    const char* at = nullptr;
    // current_location fails once the parser has run out of text, and the fault is then placed at
    // the end.
    if (doc_.current_location().get(at)) at = text_.data() + text_.size();
    return fail(at, describe(e));
  }
  bool fail(const char* at, std::string what) {
    // The first fault wins; callers pass the false upwards without adding their own.
    if (!fault) fault = Fault{offsetOf(at), std::move(what)};
    return false;
  }

  const simdjson::padded_string& text_;
  json::document& doc_;
  LineCounter lines_;
};

// The parser finds these before it yields anything, and names no place.
Fault locateUpFront(error_code e, const std::string& text) {
  if (e == simdjson::UTF8_ERROR) {
    // A line break is never part of a UTF-8 sequence, so lines can be checked alone.
    for (size_t start = 0; start < text.size();) {
      const size_t end = std::min(text.find('\n', start), text.size());
      if (!simdjson::validate_utf8(text.data() + start, end - start)) {
        // The place given is the first non-ASCII byte of the bad line.
        size_t at = start;
        while (at < end && static_cast<unsigned char>(text[at]) < 0x80) ++at;
        return {at, describe(e)};
      }
      start = end + 1;
    }
  }
  // For other errors no place is known, so the start of the text is given.
  return {0, describe(e)};
}

}  // namespace

bool parseJson(std::string_view text, const std::string& fileLabel, Node& out, std::vector<LoadIssue>& issues) {
  out = Node();
  auto issueAt = [&](int line, int column, std::string what) {
    LoadIssue issue;
    issue.file = fileLabel;
    issue.line = line;
    issue.column = column;
    issue.message = std::move(what);
    addIssue(issues, std::move(issue));
  };
  // The size is checked before any work on the text, and the zeros leave line and column out of
  // the message.
  if (text.size() > kMaxJsonBytes) {
    issueAt(0, 0, "the file is larger than " + std::to_string(kMaxJsonBytes >> 20) + " MB");
    return false;
  }
  const PreparedText prepared = prepareJsonText(text, kMaxJsonDepth);
  // Offsets from the checks and from the parser both count in the prepared text, so that is the
  // text searched for the line.
  auto faultAt = [&](size_t offset, std::string what) {
    const TextPlace place = placeOf(prepared.text, offset);
    issueAt(place.line, place.column, std::move(what));
  };
  // One of these at most: the first often causes the others.
  const std::pair<size_t, std::string> textProblems[] = {
      {prepared.unclosedComment, "a /* comment is not closed"},
      {prepared.brokenString, prepared.brokenStringWhy},
      {prepared.tooDeep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels of { } and [ ]"},
      {prepared.strayBracket, "this bracket closes nothing, or a bracket of the other kind"},
      {prepared.unclosedBracket, "this bracket is not closed"},
  };
  // The order of the table decides which problem is told when there are several.
  for (const auto& [offset, what] : textProblems)
    if (offset != PreparedText::npos) {
      faultAt(offset, what);
      return false;
    }

  // simdjson may read past the end of its input and needs this padded copy; offsets in it match
  // the prepared text. The copy and the parser must outlive the document.
  const simdjson::padded_string padded(prepared.text);
  json::parser parser;
  json::document doc;
  // iterate checks the UTF-8 and indexes the structure of the whole text; the values are read
  // later by the builder.
  if (error_code e = parser.iterate(padded).get(doc)) {
    const Fault fault = locateUpFront(e, prepared.text);
    faultAt(fault.offset, fault.what);
    return false;
  }
  TreeBuilder builder(padded, doc);
  if (!builder.root(out)) {
    // root gives false only by way of fail, so fault is set here.
    faultAt(builder.fault->offset, builder.fault->what);
    // The walk may have stopped halfway, and callers get an empty node rather than part of a tree.
    out = Node();
    return false;
  }
  return true;
}

bool parseJsonFile(const std::string& file, Node& out, std::vector<LoadIssue>& issues) {
  std::string text;
  if (!readTextFile(file, text, issues)) {
    out = Node();
    return false;
  }
  return parseJson(text, file, out, issues);
}

}  // namespace plat
