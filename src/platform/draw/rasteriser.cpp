#include "platform/draw/rasteriser.h"

#include <cairo-ft.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fcfreetype.h>
#include <hb.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <locale>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <sstream>
#include <utility>

#include "platform/draw/cull.h"
#include "platform/draw/placement.h"
#include "platform/draw/spread.h"
#include "platform/draw/tile.h"
#include "platform/draw/workers.h"

namespace plumwick {
namespace {

constexpr double kWidestBlur = 90;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Collects librsvg's complaint and throws it, naming the art file.
class Complaint {
public:
    explicit Complaint(const Drawing& drawing) : drawing_(drawing) {}
    ~Complaint() { g_clear_error(&error_); }
    Complaint(const Complaint&) = delete;
    Complaint& operator=(const Complaint&) = delete;

    GError** slot() { return &error_; }
    void throwIfAny() const {
        if (error_) throw StageError("cannot draw " + drawing_.source + ": " + error_->message);
    }

private:
    const Drawing& drawing_;
    GError* error_ = nullptr;
};

/// How many texts this thread has laid out with its present font map.
int& textsSet() {
    thread_local int texts = 0;
    return texts;
}

void countTexts(std::string_view document) {
    for (auto at = document.find("<text"); at != std::string_view::npos; at = document.find("<text", at + 1))
        ++textsSet();
}

// The scale goes into the document and the viewport is only the wanted region: librsvg sizes its
// buffers by the viewport, so scaling the canvas would make a deep zoom cost seconds. The handle gets no
// base address, so it can open no file.
// A band that sees little of a large drawing is given only what it sees.
Handle parse(const Drawing& drawing, std::string_view text, const Matrix& m, const RsvgRectangle& viewport,
             const Culled* culled = nullptr) {
    const std::string_view markup = culled ? culled->markup : drawing.markup;
    const std::size_t cut = drawing.textAt.value_or(markup.size());
    std::ostringstream svg;
    svg.imbue(std::locale::classic());
    svg.precision(10);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << viewport.width << R"(" height=")"
        << viewport.height << R"("><defs>)";
    for (const auto& definition : culled ? culled->definitions : drawing.definitions) svg << *definition;
    svg << R"(</defs><g id="ink" transform="matrix()" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' '
        << m.e << ' ' << m.f << ")\">" << markup.substr(0, cut) << escapedForMarkup(text)
        << markup.substr(cut) << "</g></svg>";

    const std::string document = std::move(svg).str();
    countTexts(document);
    Complaint complaint(drawing);
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(),
                                            complaint.slot()),
                  g_object_unref);
    complaint.throwIfAny();
    return handle;
}

bool usesFilter(const Drawing& drawing) {
    return std::ranges::any_of(drawing.definitions,
                               [](const auto& text) { return text->starts_with("<filter"); });
}

bool anchorsText(const Drawing& drawing) { return drawing.mentions("text-anchor"); }

// librsvg misplaces centred and right-aligned text that is stretched more one way than the other, as on
// any screen of another shape than the stage. So it is given a larger, evenly scaled picture to draw, and
// the surface squeezes that by these factors without its knowing.
Point squeezeFor(const Drawing& drawing, const Matrix& m) {
    const double ratio = std::clamp(std::hypot(m.a, m.c) / std::hypot(m.b, m.d), 0.25, 4.0);
    if (!(std::abs(ratio - 1) > 0.005) || !anchorsText(drawing)) return {1, 1};
    return ratio < 1 ? Point{ratio, 1} : Point{1, 1 / ratio};
}

void rasteriseInto(const Bitmap& bitmap, const Drawing& drawing, std::string_view text,
                   const Matrix& toPixels, const Rect& region) {
    const Point squeeze = squeezeFor(drawing, toPixels);
    const RsvgRectangle viewport{0, 0, std::ceil(region.width / squeeze.x),
                                 std::ceil(region.height / squeeze.y)};
    const Matrix toViewport =
        Matrix::scaling(1 / squeeze.x, 1 / squeeze.y) * Matrix::translation(-region.x, -region.y) * toPixels;
    const auto culled = culledFor(drawing, toViewport, {0, 0, viewport.width, viewport.height});
    const Handle handle = parse(drawing, text, toViewport, viewport, culled ? &*culled : nullptr);
    Complaint complaint(drawing);
    cairo_surface_set_device_scale(bitmap.surface(), squeeze.x, squeeze.y);
    rsvg_handle_render_document(handle.get(), canvasOn(bitmap).get(), &viewport, complaint.slot());
    cairo_surface_set_device_scale(bitmap.surface(), 1, 1);
    complaint.throwIfAny();
}

/// The box of the pixels that are not wholly transparent, or an empty one.
Rect paintedPixels(const Bitmap& bitmap) {
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    const unsigned char* const pixels = bitmap.pixels();
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * bitmap.stride());
        for (int x = 0; x < bitmap.width(); ++x) {
            if (row[x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

// librsvg measures a clipped or masked group by all that it holds, not by what shows: a tile cut out of
// a large map measures as the whole map, and would be drawn whole at every turn. So such a drawing is
// drawn small once, and what shows of it is measured.
Rect shownPart(const Drawing& drawing, std::string_view text, const Rect& bounds) {
    constexpr double kLongestScan = 256;
    const double scale = std::min(1.0, kLongestScan / std::max(bounds.width, bounds.height));
    const Rect region = wholePixels(Matrix::scaling(scale, scale).map(bounds));
    const Rect painted = paintedPixels(rasterise(drawing, text, Matrix::scaling(scale, scale), region));
    if (painted.empty()) return {};
    const Rect shown{(region.x + painted.x) / scale, (region.y + painted.y) / scale, painted.width / scale,
                     painted.height / scale};
    return shown.grown(1 / scale).intersected(bounds);
}

}  // namespace

Rect inkBounds(const Drawing& drawing, std::string_view text) {
    if (drawing.ink && text.empty()) return *drawing.ink;
    return measuredInk(drawing, text);
}

Rect measuredInk(const Drawing& drawing, std::string_view text) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    Complaint complaint(drawing);
    const Handle handle = parse(drawing, text, {}, viewport);
    rsvg_handle_get_geometry_for_layer(handle.get(), "#ink", &viewport, &ink, nullptr, complaint.slot());
    complaint.throwIfAny();

    const Rect bounds{ink.x, ink.y, ink.width, ink.height};
    if (bounds.empty()) return {};
    // A blur spreads beyond the shapes, a small one by more than their size; a slanted letter leaves its
    // line.
    const double size = std::max(bounds.width, bounds.height);
    if (usesFilter(drawing)) return bounds.grown(std::max(size / 4, std::min(2 * size, kWidestBlur)));
    if (drawing.mentions("clip-path=") || drawing.mentions("mask="))
        return shownPart(drawing, text, bounds.grown(2));
    return bounds.grown(2);
}

Bitmap rasterise(const Drawing& drawing, std::string_view text, const Matrix& toPixels, const Rect& region) {
    Bitmap bitmap(static_cast<int>(region.width), static_cast<int>(region.height));
    rasteriseInto(bitmap, drawing, text, toPixels, region);
    return bitmap;
}

// A blur reaches across a band's edge, and squeezed text is placed by the whole picture, so those are drawn
// whole. Every band is at most two megabytes, whether one thread draws the bands in turn or several share
// them out: at 3840 x 2160 up to seven threads hold a band each, and bands of 4 MB took the game's peak
// memory past 200 MiB while drawing no faster.
int bandRowsFor(const Drawing& drawing, const Matrix& toPixels, const Rect& region) {
    const int rows = static_cast<int>(region.height);
    const int tileRows = rows / kTileHeight;
    if (areaOf(region) < kPixelsWorthSharing || tileRows < 2 || usesFilter(drawing) ||
        squeezeFor(drawing, toPixels) != Point{1, 1})
        return rows;
    const int quarter = (tileRows + kMostShares - 1) / kMostShares * kTileHeight;
    constexpr double kMostBandBytes = 2 << 20;
    const int fewest = static_cast<int>(kMostBandBytes / (4 * region.width)) / kTileHeight;
    return std::min(quarter, std::max(1, fewest) * kTileHeight);
}

// librsvg draws a pattern's tile at the size shown, and cairo makes no bitmap longer than 32767 pixels, so a
// papered wall seen close enough asks for more than can be drawn. Each halving is tried in turn; the
// enlarged picture is soft, but the player sees the wall, and the game goes on.
Bitmap rasteriseAnyway(const Drawing& drawing, std::string_view text, const Matrix& toPixels,
                       const Rect& region, const DrawingTrouble& trouble) {
    constexpr double kMostShrinking = 64;
    try {
        return rasterise(drawing, text, toPixels, region);
    } catch (const StageError& error) {
        trouble(std::string(error.what()) + ", so it is drawn smaller and enlarged");
    }
    Bitmap enlarged(static_cast<int>(region.width), static_cast<int>(region.height));
    for (double shrinking = 2; shrinking <= kMostShrinking; shrinking *= 2) {
        const Matrix smaller = Matrix::scaling(1 / shrinking, 1 / shrinking);
        const Rect part = wholePixels(smaller.map(region));
        try {
            const Bitmap small = rasterise(drawing, text, smaller * toPixels, part);
            const Canvas canvas = canvasOn(enlarged);
            cairo_translate(canvas.get(), -region.x, -region.y);
            cairo_scale(canvas.get(), shrinking, shrinking);
            cairo_set_source_surface(canvas.get(), small.surface(), part.x, part.y);
            cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
            cairo_paint(canvas.get());
            return enlarged;
        } catch (const StageError&) {
            // smaller still
        }
    }
    trouble("cannot draw " + drawing.source + " at any size, so it is left out");
    return enlarged;
}

void serially(std::size_t count, const std::function<void(std::size_t)>& part) {
    for (std::size_t index = 0; index < count; ++index) part(index);
}

bool alone(const Spread& spread) {
    const auto* const function = spread.target<decltype(&serially)>();
    return function != nullptr && *function == &serially;
}

void limitFonts(std::size_t threads) {
    constexpr std::size_t kMostTextsInAll = 90;
    if (static_cast<std::size_t>(textsSet()) <= kMostTextsInAll / std::max<std::size_t>(threads, 1)) return;
    pango_cairo_font_map_set_default(nullptr);
    textsSet() = 0;
}

}  // namespace plumwick

// For builds with the leak checker: fontconfig links its caches by offsets, so they look lost, and
// the D-Bus library, which SDL keeps the screen awake through, leaves a read buffer behind at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }

// librsvg lays a <pattern>'s tiles with cairo's best filter, although it has just drawn the tile at the
// size shown. That takes 80 ms for a papered wall, and 6 ms with the bilinear filter. It has no setting for
// this, so its call is caught on the way to cairo.
extern "C" void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
    static const auto real =
        reinterpret_cast<decltype(&cairo_pattern_set_filter)>(dlsym(RTLD_NEXT, "cairo_pattern_set_filter"));
    real(pattern, filter == CAIRO_FILTER_BEST ? CAIRO_FILTER_BILINEAR : filter);
}

namespace {

/// The whole of that font file, read once and kept until the game ends.
hb_blob_t* keptFontFile(const char* file) {
    static const auto real =
        reinterpret_cast<decltype(&hb_blob_create_from_file)>(dlsym(RTLD_NEXT, "hb_blob_create_from_file"));
    static std::mutex mutex;
    // Never destroyed, so that the files stay known to the leak checker, and to threads still lettering
    // while the game ends.
    static auto& files = *new std::map<std::string, hb_blob_t*>;
    const std::lock_guard guard(mutex);
    hb_blob_t*& kept = files[file];
    if (kept == nullptr) kept = real(file);
    return kept;
}

/// cairo's own way from a pattern to a face, before the game's, below, is put in front of it.
cairo_font_face_t* cairoFaceFor(FcPattern* pattern) {
    static const auto real = reinterpret_cast<decltype(&cairo_ft_font_face_create_for_pattern)>(
        dlsym(RTLD_NEXT, "cairo_ft_font_face_create_for_pattern"));
    return real(pattern);
}

/// A face read from the kept copy of its file; null if there is none.
FT_Face faceIn(FT_Library library, hb_blob_t* file, int index) {
    unsigned length = 0;
    const char* const bytes = hb_blob_get_data(file, &length);
    FT_Face face = nullptr;
    if (length == 0 ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), length, index, &face) != 0)
        return nullptr;
    return face;
}

}  // namespace

// The lettering library maps a font file for each thread that letters with it, and FreeType maps it once
// more, and each mapping's pages count: up to five copies of each face in use. So each file is read once,
// and both are given that copy.
extern "C" hb_blob_t* hb_blob_create_from_file(const char* file) {
    return hb_blob_reference(keptFontFile(file));
}

// cairo opens each font file when a glyph is wanted, and keeps ten open. Opening an eleventh closes one that
// another thread may be drawing with that moment, and the game crashes inside cairo's glyph code. The
// game's lettering uses more faces than ten, on four threads. So every face that the fonts ask for is
// opened here, once, from the kept copy of its file, and handed to cairo open: cairo never closes a face
// that it was given.
extern "C" cairo_font_face_t* cairo_ft_font_face_create_for_pattern(FcPattern* pattern) {
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static std::map<std::pair<std::string, int>, FT_Face> faces;

    FT_Face given = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetFTFace(pattern, FC_FT_FACE, 0, &given) == FcResultMatch ||
        FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch)
        return cairoFaceFor(pattern);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);

    FT_Face face = nullptr;
    {
        const std::lock_guard guard(mutex);
        if (library == nullptr && FT_Init_FreeType(&library) != 0) return cairoFaceFor(pattern);
        FT_Face& kept = faces[{reinterpret_cast<const char*>(file), index}];
        if (kept == nullptr) kept = faceIn(library, keptFontFile(reinterpret_cast<const char*>(file)), index);
        face = kept;
    }
    if (face == nullptr) return cairoFaceFor(pattern);

    FcPattern* const withFace = FcPatternDuplicate(pattern);
    FcPatternAddFTFace(withFace, FC_FT_FACE, face);
    cairo_font_face_t* const made = cairoFaceFor(withFace);
    FcPatternDestroy(withFace);
    return made;
}

// A face that fails at one size fails at every size from then on, and the game's faces are shared by all
// its lettering. Laying out a text that is scaled by S measures its letters at S times their size on
// screen, so in a deep zoom on a large screen the lettering asked for sizes that FreeType cannot make,
// and once a face had failed, every later text in it was refused. Such a size is never asked of a face
// that letters: one face is kept for refusing it. Only that measure is lost, and it changes nothing that
// is drawn.
extern "C" cairo_scaled_font_t* cairo_scaled_font_create(cairo_font_face_t* face, const cairo_matrix_t* size,
                                                         const cairo_matrix_t* ctm,
                                                         const cairo_font_options_t* options) {
    static const auto real =
        reinterpret_cast<decltype(&cairo_scaled_font_create)>(dlsym(RTLD_NEXT, "cairo_scaled_font_create"));
    // FreeType sizes no face beyond 65535 pixels to the em; a little is left for rounding.
    constexpr double kLargestLettering = 60000;
    cairo_matrix_t onScreen;
    cairo_matrix_multiply(&onScreen, size, ctm);
    const double largest =
        std::max(std::hypot(onScreen.xx, onScreen.yx), std::hypot(onScreen.xy, onScreen.yy));
    if (cairo_font_face_get_type(face) != CAIRO_FONT_TYPE_FT || !(largest > kLargestLettering))
        return real(face, size, ctm, options);
    // A face whose file is not there is in error from the start, so it refuses every size at once, and
    // no face of FreeType's is asked at all.
    static cairo_font_face_t* const refuser = [] {
        FcPattern* const pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(""));
        cairo_font_face_t* const made = cairoFaceFor(pattern);
        FcPatternDestroy(pattern);
        return made;
    }();
    return real(refuser, size, ctm, options);
}

namespace {

// The lettering library warns in three lines of every measure that is refused so, although nothing drawn
// is amiss, and a deep zoom measures in every frame; and at the largest sizes it complains of them too.
// What cannot be drawn is logged by the game itself.
GLogWriterOutput unlessARefusal(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
    constexpr std::array<std::string_view, 4> kRefusals = {"failed to create cairo scaled font",
                                                           "font_face status is", "scaled_font status is",
                                                           "pango_font_description_set_size: assertion"};
    std::string_view domain;
    std::string_view message;
    for (const GLogField& field : std::span(fields, count)) {
        if (field.length >= 0) continue;  // a length of -1 marks a text
        const std::string_view key = field.key;
        if (key == "GLIB_DOMAIN") domain = static_cast<const char*>(field.value);
        if (key == "MESSAGE") message = static_cast<const char*>(field.value);
    }
    const auto refusal = [&](std::string_view start) { return message.starts_with(start); };
    if (domain == "Pango" && std::ranges::any_of(kRefusals, refusal)) return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, nullptr);
}

const bool kRefusalsUnsaid = [] {
    g_log_set_writer_func(unlessARefusal, nullptr, nullptr);
    return true;
}();

}  // namespace
