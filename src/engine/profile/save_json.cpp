#include "profile/save_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace vorrald {

namespace {

[[noreturn]] void refuse(const std::string& path, std::string_view expected) {
    throw SaveFormatError((path.empty() ? "profile" : path) + ": expected " + std::string(expected));
}

void writeString(const std::string& text, std::string& out) {
    out += SaveJson(text).dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

void write(const SaveJson& value, std::string& out) {
    switch (value.type()) {
        case SaveJson::value_t::null: out += "null"; return;
        case SaveJson::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case SaveJson::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); return;
        case SaveJson::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return;
        case SaveJson::value_t::number_float: out += formatShortestDouble(value.get<double>()); return;
        case SaveJson::value_t::string: writeString(value.get_ref<const std::string&>(), out); return;
        case SaveJson::value_t::array: {
            out += '[';
            bool first = true;
            for (const SaveJson& element : value) {
                if (!first) out += ',';
                first = false;
                write(element, out);
            }
            out += ']';
            return;
        }
        case SaveJson::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                writeString(key, out);
                out += ':';
                write(member, out);
            }
            out += '}';
            return;
        }
        case SaveJson::value_t::binary:
        case SaveJson::value_t::discarded: break;
    }
    throw std::invalid_argument("value has no JSON text");
}

// Refuses, as the parser reads it, text with more values, deeper nesting or wider objects than any
// profile. Members are counted per open container; counting every key, repeated ones too, bounds
// the linear look-ups of the ordered objects.
class SaveJsonBounds final : public nlohmann::json_sax<SaveJson> {
public:
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool key(string_t&) override {
        if (++members_.back() > maxSaveObjectMembers) throw SaveFormatError("profile object has too many members");
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        throw SaveFormatError(std::string("not valid JSON: ") + e.what());
    }

private:
    bool value() {
        if (++values_ > maxSaveJsonValues) throw SaveFormatError("profile text holds more values than any profile");
        return true;
    }
    bool open() {
        if (members_.size() >= maxSaveJsonDepth) throw SaveFormatError("profile text is nested too deeply");
        members_.push_back(0);
        return value();
    }
    bool close() {
        members_.pop_back();
        return true;
    }

    std::size_t values_ = 0;
    std::vector<std::size_t> members_;
};

}  // namespace

SaveJson parseSaveJson(std::string_view text) {
    if (text.size() > maxSaveTextBytes) throw SaveFormatError("profile text is larger than any profile");
    // The bounds are checked in a pass of their own before the document is built: the parser's
    // callback form could check them too, but it scans a container's members again each time one
    // of its children ends, which makes a list of n objects cost n * n steps.
    SaveJsonBounds bounds;
    SaveJson::sax_parse(text.begin(), text.end(), &bounds);
    try {
        return SaveJson::parse(text.begin(), text.end());
    } catch (const SaveJson::exception& e) {
        throw SaveFormatError(std::string("not valid JSON: ") + e.what());
    }
}

std::string writeSaveJson(const SaveJson& value) {
    std::string out;
    write(value, out);
    return out;
}

std::string formatShortestDouble(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("a number that is not finite has no JSON form");
    // Without a precision, to_chars gives the fewest characters that read back to the same double,
    // choosing fixed or exponent notation by length; unlike printf it ignores the locale, which the
    // application may have set to one with a decimal comma.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

SaveObject::SaveObject(const SaveJson& value, std::string path) : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) refuse(path_, "an object");
}

std::string SaveObject::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

const SaveJson* SaveObject::find(std::string_view key) const {
    const auto found = value_.find(std::string(key));
    return found == value_.end() ? nullptr : &*found;
}

const SaveJson& SaveObject::member(std::string_view key) const {
    const SaveJson* value = find(key);
    if (!value) throw SaveFormatError(pathOf(key) + ": missing");
    return *value;
}

double SaveObject::fraction(std::string_view key) const { return asFraction(member(key), pathOf(key)); }

std::optional<double> SaveObject::optionalFraction(std::string_view key) const {
    const SaveJson* value = find(key);
    if (!value || value->is_null()) return std::nullopt;
    return asFraction(*value, pathOf(key));
}

std::int64_t SaveObject::integer(std::string_view key) const { return asInteger(member(key), pathOf(key)); }

bool SaveObject::boolean(std::string_view key) const {
    const SaveJson& value = member(key);
    if (!value.is_boolean()) refuse(pathOf(key), "true or false");
    return value.get<bool>();
}

const std::string& SaveObject::string(std::string_view key) const {
    const SaveJson& value = member(key);
    if (!value.is_string()) refuse(pathOf(key), "a string");
    return value.get_ref<const std::string&>();
}

SaveObject SaveObject::object(std::string_view key) const { return SaveObject(member(key), pathOf(key)); }

const SaveJson& SaveObject::array(std::string_view key) const {
    const SaveJson& value = member(key);
    if (!value.is_array()) refuse(pathOf(key), "an array");
    return value;
}

double asFraction(const SaveJson& value, const std::string& path) {
    // The parser keeps a literal with a fraction or an exponent as a float and any other as an
    // integer, so the stored type tells whether the text had one.
    if (!value.is_number_float()) refuse(path, "a number with a fraction");
    return value.get<double>();
}

std::int64_t asInteger(const SaveJson& value, const std::string& path) {
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            refuse(path, "an integer within 64 bits");
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (!value.is_number_integer()) refuse(path, "an integer");
    return value.get<std::int64_t>();
}

}  // namespace vorrald
