// Reads the values of the attributes that docs/art.md describes. Each throws a StageError for nonsense.
#pragma once

#include <string_view>

#include "stage/symbol.h"

namespace plumwick {

double parseNumber(std::string_view text);
int parseFrame(std::string_view text);
/// "x y width height"
Rect parseRect(std::string_view text);
/// SVG's transform list.
Matrix parseTransform(std::string_view text);
/// "2", "2-5", "3-", "1,4"
FrameSet parseFrames(std::string_view text);
/// "2: x=0; 14: x=90 r=30"
Motion parseMotion(std::string_view text);

}  // namespace plumwick
