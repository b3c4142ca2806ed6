/*
 * Turns attribute text into numbers, frames, rectangles, matrices and motions. The parsers cut the
 * text into views with split() and cut(), and what is numeric ends up in numbers(), so blanks,
 * signs and bad digits are treated alike throughout. Text that doesn't fit goes to refuse(), which
 * throws with the offending piece quoted. The views point into the caller's text, which must
 * outlive the call.
 */
#include "platform/art/attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plumwick {
namespace {

constexpr std::string_view kBlanks = " \t\r\n,";
constexpr int kMostFrames = 10000;

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
    throw StageError("\"" + std::string(text) + "\" is no " + std::string(what));
}

// For text of blanks alone the first search finds nothing, so min() removes everything; the last
// search then gives npos, and npos + 1 wraps to 0, an empty view.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Empty pieces are dropped, so "1,,4" or a closing ';' gives no piece of its own. The views are
// trimmed but not copied.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto end = std::min(text.find_first_of(separators), text.size());
        if (const auto piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// The text before and after the first `separator`.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator,
                                                  std::string_view what) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) refuse(what, text);
    return {trimmed(text.substr(0, at)), trimmed(text.substr(at + 1))};
}

// A sign may separate two numbers, as in "10-5".
std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    for (auto rest = trimmed(text); !rest.empty();) {
        // from_chars takes a leading '-' but not a '+'.
        if (rest.front() == '+') rest.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // from_chars also reads "inf" and "nan", which isfinite() turns away. In "10px" the 10 is
        // read, and the next round fails at "px".
        if (error != std::errc{} || !std::isfinite(value)) refuse("list of numbers", text);
        values.push_back(value);
        rest = trimmed(rest.substr(static_cast<std::size_t>(end - rest.data())));
    }
    return values;
}

// The text comes without its closing bracket, as parseTransform() splits there: "translate(3 4"
// gives the name "translate" and the list 3, 4.
Matrix oneTransform(std::string_view text) {
    const auto [name, list] = cut(text, '(', "transform");
    const std::vector<double> n = numbers(list);
    const std::size_t count = n.size();
    if (name == "matrix" && count == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(n[0], count == 2 ? n[1] : 0);
    // With one number front and back are the same, so "scale(2" scales both ways by 2.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(n[0]);
    if (name == "rotate" && count == 3) {
        // The rightmost matrix works first: the centre moves to the origin, the turn is made
        // there, and the centre moves back.
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    }
    if (name == "skewX" && count == 1) return {.c = std::tan(radiansOf(n[0]))};
    if (name == "skewY" && count == 1) return {.b = std::tan(radiansOf(n[0]))};
    refuse("transform", text);
}

void applySetting(Pose& pose, std::string_view setting) {
    // A multimap, because "s" stands for two fields: s=2 sets scaleX and scaleY alike.
    static const std::multimap<std::string_view, double Pose::*> fields{
        {"x", &Pose::x},      {"y", &Pose::y},      {"r", &Pose::rotation}, {"a", &Pose::alpha},
        {"s", &Pose::scaleX}, {"s", &Pose::scaleY}, {"sx", &Pose::scaleX},  {"sy", &Pose::scaleY}};
    const auto [name, value] = cut(setting, '=', "motion setting");
    const auto [first, last] = fields.equal_range(name);
    if (first == last) refuse("motion setting", setting);
    for (auto field = first; field != last; ++field) pose.*(field->second) = parseNumber(value);
}

}  // namespace

double parseNumber(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() != 1) refuse("number", text);
    return values[0];
}

int parseFrame(std::string_view text) {
    const double frame = parseNumber(text);
    // The range is checked before the cast, so the int always holds the value. 0, 2.5 and 10001
    // are refused.
    if (frame < 1 || frame > kMostFrames || frame != std::floor(frame)) refuse("frame", text);
    return static_cast<int>(frame);
}

Rect parseRect(std::string_view text) {
    const auto n = numbers(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) refuse("rectangle", text);
    return {n[0], n[1], n[2], n[3]};
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    // Each new matrix is multiplied on the right, so the last transform in the list is applied
    // first, as SVG has it.
    for (const auto piece : split(text, ")")) matrix = matrix * oneTransform(piece);
    return matrix;
}

FrameSet parseFrames(std::string_view text) {
    FrameSet frames;
    for (const auto piece : split(text, kBlanks)) {
        const auto dash = piece.find('-');
        const int first = parseFrame(piece.substr(0, dash));
        // "2-5" gives 2 and 5, and "4" serves as both its first and last frame. In "3-" nothing
        // follows the dash, which leaves the range open.
        const auto last = dash == std::string_view::npos ? piece : piece.substr(dash + 1);
        frames.ranges.push_back({first, last.empty() ? FrameSet::kOpenEnd : parseFrame(last)});
    }
    if (frames.ranges.empty()) refuse("list of frames", text);
    return frames;
}

Motion parseMotion(std::string_view text) {
    Motion motion;
    // The pose lives outside the loop, so a key frame inherits what it doesn't set from the key
    // written before it. After "2: x=0; 14: x=90 r=30; 20: r=0" the pose at 20 still has x=90.
    // What counts is the order in the text, not the frame numbers. A frame given twice keeps the
    // later pose.
    Pose pose;
    for (const auto key : split(text, ";")) {
        const auto [frame, settings] = cut(key, ':', "key frame");
        for (const auto setting : split(settings, kBlanks)) applySetting(pose, setting);
        motion.keys[parseFrame(frame)] = pose;
    }
    return motion;
}

}  // namespace plumwick
