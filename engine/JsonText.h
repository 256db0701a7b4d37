// Reads JSON text from files the player or a download can damage (the save, the preferences,
// the settings assets) into a JSON tree, with the limits such text needs: nesting deeper than
// `maxDepth` is refused before any tree is built that deep (copying or printing a tree recurses,
// so a deep one would overflow the stack), and a number too large for a double is reported as a
// number out of range at its field, not as text that is not JSON.
//
//   auto root = Engine::ParseJsonText<nlohmann::ordered_json>(text);
//   if (!root) return Fail(root.Error());  // e.g. "field 'Gold': the number 1e400 is out of range"
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace Engine {

/// Deep enough for any file the game writes (the save nests three levels).
inline constexpr std::size_t MAX_JSON_DEPTH = 64;

namespace Detail {

/// Builds the tree through nlohmann's own builder while keeping the path of the value being read.
template <class Json>
class PathTrackingSax {
public:
    PathTrackingSax(Json& root, std::size_t maxDepth) : _dom(root, false), _maxDepth(maxDepth) {}

    bool null() { return Value() && _dom.null(); }
    bool boolean(bool v) { return Value() && _dom.boolean(v); }
    bool number_integer(typename Json::number_integer_t v) {
        return Value() && _dom.number_integer(v);
    }
    bool number_unsigned(typename Json::number_unsigned_t v) {
        return Value() && _dom.number_unsigned(v);
    }
    bool number_float(typename Json::number_float_t v, const typename Json::string_t& raw) {
        return Value() && _dom.number_float(v, raw);
    }
    bool string(typename Json::string_t& v) { return Value() && _dom.string(v); }
    bool binary(typename Json::binary_t& v) { return Value() && _dom.binary(v); }

    bool start_object(std::size_t n) { return Open(false) && _dom.start_object(n); }
    bool end_object() {
        _levels.pop_back();
        return _dom.end_object();
    }
    bool start_array(std::size_t n) { return Open(true) && _dom.start_array(n); }
    bool end_array() {
        _levels.pop_back();
        return _dom.end_array();
    }
    bool key(typename Json::string_t& k) {
        _levels.back().key = k;
        return _dom.key(k);
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        if (_error.empty()) {
            if (e.id == 406) {
                // The lexer's number overflow: name the value's field.
                _error = "the number " + token + " is out of range";
                _errorPath = PathOfNext();
            } else {
                _error = std::string("not valid JSON at byte ") + std::to_string(position) + ": " +
                         e.what();
            }
        }
        return false;
    }

    /// Empty when the text was read.
    const std::string& Error() const { return _error; }
    /// The field path of the failing value ("TileGap", "HasCharDic.1001.Level", "[3]"); empty
    /// at the top or for syntax errors.
    const std::string& ErrorPath() const { return _errorPath; }

private:
    struct Level {
        bool isArray = false;
        std::size_t next = 0;  // index of the next element of an array
        std::string key;       // the current member of an object
    };

    bool Value() {
        if (!_levels.empty() && _levels.back().isArray)
            ++_levels.back().next;
        return true;
    }
    bool Open(bool isArray) {
        if (_levels.size() >= _maxDepth) {
            if (_error.empty())
                _error = "the text nests deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        Value();
        _levels.push_back({isArray, 0, {}});
        return true;
    }
    std::string PathOfNext() const {
        std::string path;
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            const Level& level = _levels[i];
            if (level.isArray) {
                // An open element was counted when it began; the failing value is not yet.
                const std::size_t index = i + 1 == _levels.size() ? level.next : level.next - 1;
                path += "[" + std::to_string(index) + "]";
            } else {
                if (!path.empty())
                    path += ".";
                path += level.key;
            }
        }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::size_t _maxDepth;
    std::vector<Level> _levels;
    std::string _error;
    std::string _errorPath;
};

}  // namespace Detail

/// The tree of `text`, or an error: "not valid JSON at byte N: ...", "the text nests deeper than N
/// levels", or "field 'a.b': the number 1e400 is out of range" ("the number ... is out of range"
/// at the top).
template <class Json = nlohmann::json>
Result<Json> ParseJsonText(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH) {
    Json root;
    Detail::PathTrackingSax<Json> sax(root, maxDepth);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
    if (ok && sax.Error().empty())
        return root;
    std::string message = sax.Error().empty() ? "not valid JSON" : sax.Error();
    if (!sax.ErrorPath().empty())
        message = "field '" + sax.ErrorPath() + "': " + message;
    return Result<Json>::Fail(std::move(message));
}

}  // namespace Engine
