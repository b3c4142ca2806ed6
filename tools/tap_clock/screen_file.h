// The virtual display's screen, read from the file that Xvfb keeps it in (its -fbdir option). Reading the
// file asks nothing of the display, so looking at the screen does not hold up the game's next frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace plumwick {

/// A rectangle of the screen, in pixels.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Pixel {
    int x = 0;
    int y = 0;
};

class ScreenFile {
public:
    /// Throws unless it is a screen of 32-bit pixels laid out as 0xRRGGBB, as Xvfb keeps one of depth 24.
    explicit ScreenFile(const std::filesystem::path& path);
    ScreenFile(const ScreenFile&) = delete;
    ScreenFile& operator=(const ScreenFile&) = delete;
    ~ScreenFile();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Tells one picture from another: a digest of every fourth pixel of every fourth row.
    std::uint64_t digest(PixelArea area) const;
    /// Writes the area as a PNG, with a red ring round `mark` (in screen pixels) if there is one.
    void save(const std::filesystem::path& png, PixelArea area, std::optional<Pixel> mark) const;

private:
    std::span<const std::uint32_t> row(int y) const;

    struct Mapping {
        const std::byte* start = nullptr;
        std::size_t size = 0;
    };

    Mapping file_;
    const std::byte* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
};

}  // namespace plumwick
