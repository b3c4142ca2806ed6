// What a level package may cost. docs/packages.md tells package makers the same.
#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>

namespace plumwick {

/// Why a package is refused or stopped, for the developer log.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The processor time that this thread has used. Unlike the wall clock, it does not count against a
/// package while the machine is busy with something else, or asleep.
std::chrono::microseconds threadTime();

namespace limits {

inline constexpr std::size_t kDownloadBytes = 8U << 20U;
inline constexpr std::size_t kUnpackedBytes = 16U << 20U;
inline constexpr std::size_t kFiles = 256;

inline constexpr std::size_t kLayers = 2000;  ///< clips and drawings, over all frames
inline constexpr int kClipNesting = 16;
inline constexpr std::size_t kDrawingWeight = 1U << 20U;   ///< roughly bytes of markup, each placing counted
inline constexpr std::size_t kAttributeBytes = 8U << 10U;  ///< a path costs the square of its length
inline constexpr double kLargestPen = 1000;                ///< stroke width and font size
inline constexpr double kEnlargement = 1000;               ///< by all transforms and motions together
inline constexpr std::chrono::seconds kDrawingTime{3};     ///< to draw everything once

inline constexpr std::size_t kScriptBytes = 256U << 10U;
inline constexpr std::size_t kScriptMemory = 8U << 20U;
inline constexpr std::chrono::milliseconds kCallTime{250};
inline constexpr std::chrono::milliseconds kTimeOfASave{10};
inline constexpr int kCallbacks = 2000;  ///< handlers, frame actions, delays and tweens at one time
inline constexpr int kJumpsInACall = 256;
inline constexpr std::size_t kTextBytes = 200;

}  // namespace limits
}  // namespace plumwick
