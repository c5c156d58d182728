#include "platform/settings/settings_file.h"

#include <fcntl.h>
#include <simdjson.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/settings/json_prepass.h"

namespace plat {
namespace {

namespace json = simdjson::ondemand;
using simdjson::error_code;

struct Fault {
  size_t offset;
  std::string what;
};

std::string describe(error_code e) {
  switch (e) {
    case simdjson::TAPE_ERROR:
      return "unexpected text here (a missing comma, colon, quote or brace?)";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
      return "an object or array is not closed";
    case simdjson::INCORRECT_TYPE:
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
      return "not a value (values are strings in quotes, numbers, true, false or null)";
    case simdjson::NUMBER_ERROR:
      return "not a valid number";
    case simdjson::STRING_ERROR:
      return "a string has a bad escape";
    case simdjson::UTF8_ERROR:
      return "the text is not valid UTF-8";
    case simdjson::DEPTH_ERROR:
      return "objects and arrays are nested too deep";
    default:
      return simdjson::error_message(e);
  }
}

std::string joinKey(const std::string& parent, std::string_view child) {
  return parent.empty() ? std::string(child) : parent + "." + std::string(child);
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

error_code flatten(json::value value, const std::string& key, SettingsLayer& out) {
  json::json_type type;
  if (error_code e = value.type().get(type)) return e;
  switch (type) {
    case json::json_type::object: {
      json::object object;
      if (error_code e = value.get_object().get(object)) return e;
      for (auto field : object) {
        std::string_view name;
        json::value child;
        if (error_code e = field.unescaped_key().get(name)) return e;
        const std::string childKey = joinKey(key, name);
        if (error_code e = field.value().get(child)) return e;
        if (error_code e = flatten(child, childKey, out)) return e;
      }
      return simdjson::SUCCESS;
    }
    case json::json_type::array: {
      json::array array;
      if (error_code e = value.get_array().get(array)) return e;
      size_t index = 0;
      for (auto item : array) {
        json::value child;
        if (error_code e = item.get(child)) return e;
        if (error_code e = flatten(child, joinKey(key, std::to_string(index++)), out)) return e;
      }
      return simdjson::SUCCESS;
    }
    case json::json_type::string: {
      std::string_view text;
      if (error_code e = value.get_string().get(text)) return e;
      out.insert_or_assign(key, std::string(text));
      return simdjson::SUCCESS;
    }
    case json::json_type::number: {
      const std::string_view spelling = trimRight(value.raw_json_token());
      double checked;
      if (error_code e = value.get_double().get(checked)) return e;
      out.insert_or_assign(key, std::string(spelling));
      return simdjson::SUCCESS;
    }
    case json::json_type::boolean: {
      bool flag;
      if (error_code e = value.get_bool().get(flag)) return e;
      out.insert_or_assign(key, flag ? "true" : "false");
      return simdjson::SUCCESS;
    }
    case json::json_type::null: {
      bool isNull = false;
      if (error_code e = value.is_null().get(isNull)) return e;
      if (!isNull) return simdjson::N_ATOM_ERROR;
      out.insert_or_assign(key, std::nullopt);
      return simdjson::SUCCESS;
    }
  }
  return simdjson::INCORRECT_TYPE;
}

// Where the parser stopped; running off the end of the text shows as
// stopping at its end.
Fault faultWhereStopped(json::document& doc, const simdjson::padded_string& text, error_code e) {
  const std::string_view content = trimRight(std::string_view(text.data(), text.size()));
  const char* at = nullptr;
  const size_t offset = doc.current_location().get(at) ? text.size() : static_cast<size_t>(at - text.data());
  if (offset >= content.size()) return {content.size(), "the file ends before every { and [ is closed"};
  return {offset, describe(e)};
}

// The parser checks the whole text before it yields anything, and then
// names no place; these are found here instead.
Fault locateUpFront(error_code e, const JsonPrepass& prepass) {
  const std::string& text = prepass.text;
  const bool stringFault = e == simdjson::UNCLOSED_STRING || e == simdjson::UNESCAPED_CHARS;
  if (stringFault && prepass.brokenStringAt != JsonPrepass::npos)
    return {prepass.brokenStringAt, prepass.brokenStringWhy};
  if (e == simdjson::UTF8_ERROR) {
    // Line breaks never fall inside a UTF-8 sequence, so lines can be checked alone.
    for (size_t start = 0; start < text.size();) {
      const size_t end = std::min(text.find('\n', start), text.size());
      if (!simdjson::validate_utf8(text.data() + start, end - start)) {
        size_t at = start;
        while (at < end && static_cast<unsigned char>(text[at]) < 0x80) ++at;
        return {at, describe(e)};
      }
      start = end + 1;
    }
  }
  if (e == simdjson::EMPTY) return {0, "the file holds no settings object"};
  return {0, describe(e)};
}

std::optional<Fault> parseInto(const JsonPrepass& prepass, SettingsLayer& out) {
  const simdjson::padded_string text(prepass.text);
  json::parser parser;
  json::document doc;
  if (error_code e = parser.iterate(text).get(doc)) return locateUpFront(e, prepass);
  // A string the parser takes but that is wrong in it, such as a bad escape,
  // is named better by the pass than where the parser stops after it.
  auto fault = [&](error_code e) {
    if (e == simdjson::STRING_ERROR && prepass.brokenStringAt != JsonPrepass::npos)
      return Fault{prepass.brokenStringAt, prepass.brokenStringWhy};
    return faultWhereStopped(doc, text, e);
  };

  json::json_type type;
  if (error_code e = doc.type().get(type)) return fault(e);
  if (type != json::json_type::object) {
    const size_t first = prepass.text.find_first_not_of(" \t\r\n");
    return Fault{first, "the settings must be one JSON object, in { }"};
  }
  json::value root;
  if (error_code e = doc.get_value().get(root)) return fault(e);
  if (error_code e = flatten(root, "", out)) return fault(e);

  const char* rest = nullptr;
  if (!doc.current_location().get(rest))
    return Fault{static_cast<size_t>(rest - text.data()), "text after the end of the settings object"};
  return std::nullopt;
}

std::string placeOf(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

// Reads the whole file and its permission bits from one open handle.
bool readWhole(const std::string& path, std::string& text, mode_t& mode, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  mode = info.st_mode & 07777;
  char buffer[16384];
  ssize_t got = 0;
  while (ok && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    ok = got > 0;
    if (ok) text.append(buffer, static_cast<size_t>(got));
  }
  if (!ok) error = errno;
  ::close(fd);
  return ok;
}

}  // namespace

SettingsFile parseSettings(std::string_view text, const std::string& name) {
  SettingsFile file;
  const JsonPrepass prepass = prepareJson(text);
  if (std::optional<Fault> fault = parseInto(prepass, file.values)) {
    file.values.clear();
    file.error = name + ":" + placeOf(prepass.text, fault->offset) + ": " + fault->what;
    return file;
  }
  file.status = SettingsFile::Status::Loaded;
  return file;
}

SettingsFile readSettingsFile(const std::string& path) {
  std::string text;
  mode_t mode = 0;
  int error = 0;
  if (!readWhole(path, text, mode, error)) {
    SettingsFile file;
    if (error == ENOENT) file.status = SettingsFile::Status::Missing;
    file.error = path + ": cannot read it (" + std::strerror(error) + ")";
    return file;
  }
  SettingsFile file = parseSettings(text, path);
  file.mode = mode;
  return file;
}

}  // namespace plat
