#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorrald {

// The profile's JSON; objects keep the file's key order, which the usage maps rely on.
using SaveJson = nlohmann::ordered_json;

// Profile text that cannot be used: not JSON, a key missing, a value of the wrong type. The
// message names the offending value by its path ("options.uiScaling").
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A profile is a few kilobytes; these bounds are far above any real one and keep a damaged file
// from exhausting the stack, the memory or the time of start-up.
inline constexpr std::size_t maxSaveTextBytes = std::size_t{1} << 20;
inline constexpr std::size_t maxSaveJsonDepth = 32;
inline constexpr std::size_t maxSaveObjectMembers = 256;
// Values of any kind, containers included: a profile holds a few hundred. Bounds the work of
// building the document, whatever the text's shape.
inline constexpr std::size_t maxSaveJsonValues = 10000;

// Parses profile text within the bounds above; anything else is a SaveFormatError.
SaveJson parseSaveJson(std::string_view text);

// Compact text without any spaces or line breaks. Floating-point values are written in the shortest
// form that reads back to the same double, always with a fraction or an exponent, so a reader can
// tell them from integers; a string that is not valid UTF-8 gets replacement characters.
std::string writeSaveJson(const SaveJson& value);

// "1.0", "0.75", "100.0", "1.7777777777777777", "1e-05", "1e+21". Infinity and NaN have no JSON form and are refused
// with std::invalid_argument rather than written into a file that could not be read back.
std::string formatShortestDouble(double value);

// The members of one object of the profile, read with the types the file format requires.
class SaveObject {
public:
    // `path` names the object in error messages; the value must be an object.
    SaveObject(const SaveJson& value, std::string path);

    // None when the key is absent.
    const SaveJson* find(std::string_view key) const;
    const SaveJson& member(std::string_view key) const;

    // A floating-point literal: an integer literal such as 1 is refused.
    double fraction(std::string_view key) const;
    // A floating-point literal or null; an absent key reads as none.
    std::optional<double> optionalFraction(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;
    bool boolean(std::string_view key) const;
    const std::string& string(std::string_view key) const;
    SaveObject object(std::string_view key) const;
    const SaveJson& array(std::string_view key) const;

    const SaveJson& json() const { return value_; }
    std::string pathOf(std::string_view key) const;

private:
    const SaveJson& value_;
    std::string path_;
};

// The same checks for values that are not members (array elements, map values).
double asFraction(const SaveJson& value, const std::string& path);
std::int64_t asInteger(const SaveJson& value, const std::string& path);

}  // namespace vorrald
