/*
 * Maps a screen dump into memory and reads its pixels in place, to fingerprint an area or save it
 * as a picture. The constructor reads the header once, checks the layout and works out where the
 * pixels begin; digest() and save() then reach them through row(). The mapping is shared, so what
 * another process writes to the file shows up in later reads without opening it again. The size
 * and layout are not read again, and the mapping lasts as long as the object.
 */
#include "tap_clock/screen_file.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace plumwick {
namespace {

// The file is an XWD dump: a header of 32-bit fields, most significant byte first, then a colour map of
// 12-byte entries, then the pixels in the machine's own order.
enum Field : std::size_t {
    // These are places counted in 32-bit fields, not bytes: kWidth = 4 is read from bytes 16 to
    // 19.
    kHeaderSize = 0,
    kVersion = 1,
    kWidth = 4,
    kHeight = 5,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19,
    kFieldCount = 25,
};
constexpr std::uint32_t kVersionWritten = 7;
constexpr std::size_t kColourSize = 12;

std::uint32_t field(const std::byte* header, Field which) {
    std::uint32_t value = 0;
    // Putting the value together byte by byte gives the same result on any machine: the bytes 00
    // 00 05 00 make 1280.
    for (std::size_t byte = 0; byte < 4; ++byte)
        value = value << 8 | std::to_integer<std::uint32_t>(header[which * 4 + byte]);
    return value;
}

struct Mapped {
    const std::byte* start;
    std::size_t size;
};

Mapped mapFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw std::runtime_error("cannot open the screen file " + path.string());
    struct stat status {};
    fstat(file, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    // A file shorter than the 25 fields, 100 bytes, is treated like a failed mapping, so field()
    // can read the header without checks of its own.
    void* mapped = size < kFieldCount * 4 ? MAP_FAILED : mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
    // A mapping outlives its descriptor, so the file is closed here for success and failure alike.
    close(file);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the screen file " + path.string());
    return {static_cast<const std::byte*>(mapped), size};
}

}  // namespace

ScreenFile::ScreenFile(const std::filesystem::path& path) {
    const auto [start, size] = mapFile(path);
    file_ = {start, size};
    // The header gives its own length, and the colour map follows it: 160 bytes of header and 256
    // colours put the first pixel at 160 + 256 * 12 = 3232.
    const auto offset = std::size_t{field(start, kHeaderSize)} + field(start, kColours) * kColourSize;
    width_ = static_cast<int>(field(start, kWidth));
    height_ = static_cast<int>(field(start, kHeight));
    stride_ = field(start, kBytesPerLine);
    pixels_ = start + offset;
    const bool xrgb = field(start, kBitsPerPixel) == 32 && field(start, kRedMask) == 0xff0000 &&
                      field(start, kGreenMask) == 0xff00 && field(start, kBlueMask) == 0xff;
    if (field(start, kVersion) != kVersionWritten || !xrgb ||
        offset + stride_ * static_cast<std::size_t>(height_) > size) {
        // The destructor does not run for an object whose constructor throws, so the mapping is
        // released here.
        munmap(const_cast<std::byte*>(start), size);
        throw std::runtime_error("not a screen of 32-bit pixels, red, green and blue: " + path.string());
    }
}

ScreenFile::~ScreenFile() { munmap(const_cast<std::byte*>(file_.start), file_.size); }

// `y` is not checked and must lie within the screen's height. The span ends at the width, so any
// padding up to the stride is left out.
std::span<const std::uint32_t> ScreenFile::row(int y) const {
    // The rows are 32-bit aligned: the file is mapped at a page, and its header and colours are whole words.
    const auto* start =
        reinterpret_cast<const std::uint32_t*>(pixels_ + stride_ * static_cast<std::size_t>(y));
    return {start, static_cast<std::size_t>(width_)};
}

std::uint64_t ScreenFile::digest(PixelArea area) const {
    std::uint64_t digest = 14695981039346656037ULL;  // FNV-1a
    for (int y = area.y; y < area.y + area.height; y += 4) {
        const auto pixels = row(y);
        // Samples one pixel in sixteen: every fourth row, and in it every fourth column, moved one
        // to the right from each sampled row to the next. From x = 0, row 0 takes columns 0, 4, 8,
        // row 4 takes 1, 5, 9, and row 16 starts at 0 again. A thin upright line is thus met
        // within sixteen rows, which a fixed set of columns could miss.
        for (int x = area.x + (y / 4) % 4; x < area.x + area.width; x += 4) {
            // Each step takes in a whole 32-bit pixel where FNV-1a takes a byte, so digests
            // compare only with others made here, over the same area.
            digest = (digest ^ pixels[static_cast<std::size_t>(x)]) * 1099511628211ULL;
        }
    }
    return digest;
}

void ScreenFile::save(const std::filesystem::path& png, PixelArea area, std::optional<Pixel> mark) const {
    // The screen's pixels are laid out as cairo's 24-bit format, so a copy of them is a cairo surface.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, area.width);
    // cairo's stride is in bytes and the copy is in 32-bit pixels, hence the division by 4 here
    // and in the row offsets.
    std::vector<std::uint32_t> copy(static_cast<std::size_t>(stride / 4) *
                                    static_cast<std::size_t>(area.height));
    for (int y = 0; y < area.height; ++y) {
        // The area must lie within the screen, as subspan does not check its bounds.
        const auto from =
            row(area.y + y).subspan(static_cast<std::size_t>(area.x), static_cast<std::size_t>(area.width));
        std::ranges::copy(from, copy.begin() + static_cast<std::ptrdiff_t>(y) * (stride / 4));
    }
    // cairo draws in the memory it is given and does not copy it. The vector is declared first, so
    // it outlives the surface.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_RGB24,
                                            area.width, area.height, stride),
        cairo_surface_destroy);
    if (mark) {
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                                     cairo_destroy);
        const double radius = std::max(8.0, area.height / 60.0);
        // The mark is in screen pixels, so the area's corner is taken off; the added 0.5 aims at
        // the middle of the pixel.
        cairo_arc(pen.get(), mark->x - area.x + 0.5, mark->y - area.y + 0.5, radius, 0, 6.2832);
        cairo_set_source_rgb(pen.get(), 1, 0, 0);
        cairo_set_line_width(pen.get(), radius / 3);
        cairo_stroke(pen.get());
    }
    // A cairo surface keeps its error, so a failure to create it is also caught here.
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}

}  // namespace plumwick
