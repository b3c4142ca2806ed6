#include "platform/store/json_numbers.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace plumwick {
namespace {

using Json = nlohmann::json;

constexpr int kNumberOverflow = 406;  // the parser's id for a number such as 1e999
constexpr int kMostOverflows = 64;

/// Collects the numbers at the top of a document, and notes where one was too large to read.
struct Collector : Json::json_sax_t {
    Numbers numbers;
    bool isObject = false;
    std::size_t overflowEnd = 0;
    std::size_t overflowLength = 0;

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool number_integer(number_integer_t value) override { return keep(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return keep(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return keep(value); }
    bool start_array(std::size_t /*size*/) override { return nest(1); }
    bool end_array() override { return nest(-1); }
    bool end_object() override { return nest(-1); }
    bool start_object(std::size_t /*size*/) override {
        if (depth_ == 0) isObject = true;
        return nest(1);
    }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool parse_error(std::size_t end, const std::string& token, const Json::exception& error) override {
        overflowEnd = end;
        overflowLength = error.id == kNumberOverflow ? token.size() : 0;
        return false;
    }

private:
    bool keep(double value) {
        if (depth_ == 1) numbers[key_] = value;
        return true;
    }
    bool nest(int step) {
        depth_ += step;
        return true;
    }

    int depth_ = 0;
    std::string key_;
};

}  // namespace

// The parser gives up at a number too large for a double. That must cost one value, not all progress.
std::optional<Numbers> parseNumbers(std::string text) {
    for (int overflows = 0; overflows <= kMostOverflows; ++overflows) {
        Collector collector;
        if (Json::sax_parse(text, &collector) && collector.isObject) return std::move(collector.numbers);
        if (collector.overflowLength == 0) break;
        text.replace(collector.overflowEnd - collector.overflowLength, collector.overflowLength, "null");
    }
    return std::nullopt;
}

std::string formatNumbers(const Numbers& numbers) {
    Json object = Json::object();
    for (const auto& [key, value] : numbers) {
        const bool whole = value == std::trunc(value) && std::abs(value) < 0x1p53;
        object[key] = whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
    }
    return object.dump(2) + "\n";
}

}  // namespace plumwick
