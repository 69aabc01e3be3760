#include "engine/res/JsonRecord.h"

#include <optional>

#include "engine/res/Resources.h"

namespace engine {
namespace {

// Line and column (from 1) of byte `offset` of `text`, as an editor shows them.
std::string Position(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's own message without its "[json.exception.*] " tag.
std::string Untagged(const char* what) {
  std::string message = what;
  if (message.rfind("[json.exception.", 0) == 0) {
    size_t end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

// Thrown to stop the parse at the first value nested too deep.
struct TooDeep {};

// Builds the document as the library's own parse does and stops at the first
// array or object nested deeper than kMaxJsonDepth. A parse callback could
// count the depth too, but with one the library looks through all of an
// object's earlier siblings each time one of them closes: quadratic in the art
// catalogue's thousands of sprites, most of every start of the game.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  explicit DepthLimitedBuilder(nlohmann::json& out) : json_sax_dom_parser(out) {}
  bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
  bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

 private:
  bool Enter() {
    if (depth_ >= kMaxJsonDepth) throw TooDeep{};
    ++depth_;
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error,
               const nlohmann::json::parser_callback_t& watch) {
  using Event = nlohmann::json::parse_event_t;
  try {
    if (watch) {
      auto limit = [&watch](int depth, Event event, nlohmann::json& parsed) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxJsonDepth) throw TooDeep{};
        return watch(depth, event, parsed);
      };
      out = nlohmann::json::parse(text.begin(), text.end(), limit);
      return true;
    }
    nlohmann::json parsed;
    DepthLimitedBuilder builder(parsed);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
      out = std::move(parsed);
      return true;
    }
    error = "parse error";
  } catch (const TooDeep&) {
    error = "parse error: arrays and objects nested more than " + std::to_string(kMaxJsonDepth) + " deep";
  } catch (const nlohmann::json::parse_error& e) {
    std::string message = Untagged(e.what());
    if (message.rfind("parse error at line", 0) == 0) {
      error = message;
    } else {
      error = "parse error at " + Position(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + message;
    }
  } catch (const nlohmann::json::out_of_range& e) {
    // Number overflow carries no position; the literal it quotes shows where it is.
    std::string message = Untagged(e.what());
    size_t open = message.find('\'');
    size_t close = message.rfind('\'');
    size_t at = std::string_view::npos;
    if (open != std::string::npos && close > open + 1) at = text.find(message.substr(open + 1, close - open - 1));
    error = at == std::string_view::npos ? "parse error: " + message
                                         : "parse error at " + Position(text, at) + ": " + message;
  } catch (const std::exception& e) {
    error = "parse error: " + Untagged(e.what());
  }
  return false;
}

bool LoadJson(std::string_view path, nlohmann::json& out, std::string& file, std::string& error) {
  try {
    if (!Resources::IsSafePath(path)) {
      file = std::string(path);
      error = file + ": not a valid resource path";
      return false;
    }
    std::string found = Resources::Find(path);
    if (found.empty()) {
      file = std::string(path) + ".json";
      error = file + ": file not found";
      return false;
    }
    file = Resources::RelativeName(found);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
      error = file + ": cannot be read";
      return false;
    }
    if (ParseJson(*text, out, error)) return true;
    error = file + ": " + error;
  } catch (const std::exception& e) {
    error = std::string(path) + ": " + e.what();
  }
  return false;
}

}  // namespace engine
