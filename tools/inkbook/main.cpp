// Measures where every built-in drawing paints, and each of its parts, and writes the art's ink book, so that
// the game need not measure them while it is played. Run it after changing the art: `inkbook [ART_FOLDER]`. A
// book that is out of date only makes the game slower; the art tests say when.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "platform/art/art_library.h"
#include "platform/art/ink_book.h"
#include "platform/draw/cull.h"
#include "platform/draw/rasteriser.h"
#include "tool_main.h"

namespace plumwick {
namespace {

namespace fs = std::filesystem;

// Every file as a whole, and every element in it that has an id, as code may ask for either.
std::vector<std::string> symbolNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = fs::relative(entry.path(), folder).replace_extension().generic_string();
        names.push_back(name);
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::size_t at = text.find(" id=\""); at != std::string::npos;
             at = text.find(" id=\"", at + 1)) {
            const std::size_t start = at + 5;
            const std::size_t end = text.find('"', start);
            if (end != std::string::npos) names.push_back(name + "#" + text.substr(start, end - start));
        }
    }
    std::ranges::sort(names);
    return names;
}

// The lines of one drawing: its ink, then its parts' if they are worth it. None if it cannot be drawn.
std::vector<std::string> linesOf(const Drawing& drawing) {
    std::vector<std::string> lines;
    try {
        lines.push_back(InkBook::lineFor(drawing, measuredInk(drawing, "")));
    } catch (const StageError&) {
        return lines;  // drawn live, where the game says what is wrong with it
    }
    if (!InkBook::worthCulling(drawing)) return lines;
    for (std::string& line : InkBook::linesFor(drawing, measuredParts(drawing)))
        lines.push_back(std::move(line));
    return lines;
}

// A room's parts come with each of its close-ups; the book holds them once.
void write(const fs::path& file, const std::vector<std::vector<std::string>>& drawings) {
    std::set<std::string_view> keys;
    std::ofstream book(file);
    for (const auto& lines : drawings) {
        for (const std::string& line : lines) {
            if (keys.insert(std::string_view(line).substr(0, line.find(' '))).second) book << line << '\n';
        }
    }
    if (!book.flush()) throw std::runtime_error("cannot write " + file.string());
}

int run(std::span<char*> arguments) {
    const fs::path folder = arguments.empty() ? fs::path(PLUMWICK_ART_DIR) : fs::path(arguments[0]);
    std::map<std::uint64_t, std::shared_ptr<const Drawing>> drawings;
    std::set<const Drawing*> seen;
    std::vector<std::shared_ptr<const Symbol>> kept;  // so that no drawing's address is reused
    ArtLibrary art(folderReader(folder));
    for (const std::string& name : symbolNames(folder)) {
        try {
            kept.push_back(art.symbol(name));
            for (const auto& drawing : drawingsIn(*kept.back())) {
                if (!drawing->textAt && seen.insert(drawing.get()).second)
                    drawings.emplace(InkBook::keyOf(*drawing), drawing);
            }
        } catch (const StageError&) {
            // not a picture: a gradient, a filter, a path that only others use
        }
    }

    const std::vector<std::pair<std::uint64_t, std::shared_ptr<const Drawing>>> all(drawings.begin(),
                                                                                    drawings.end());
    std::vector<std::vector<std::string>> lines(all.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1U, 6U));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < all.size(); index = next++)
                lines[index] = linesOf(*all[index].second);
        });
    }
    threads.clear();
    write(folder / InkBook::kFileName, lines);
    std::cout << lines.size() << " drawings measured\n";
    return 0;
}

}  // namespace
}  // namespace plumwick

int main(int argc, char** argv) { return plumwick::runTool("inkbook", argc, argv, plumwick::run); }
