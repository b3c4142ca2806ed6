#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/store/json_numbers.h"

// Whatever is read is finite, and comes back the same from the next save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plumwick;
    const auto numbers = parseNumbers({reinterpret_cast<const char*>(data), size});
    if (!numbers) return 0;
    const bool finite =
        std::ranges::all_of(*numbers, [](const auto& entry) { return std::isfinite(entry.second); });
    if (!finite || parseNumbers(formatNumbers(*numbers)) != numbers) std::abort();
    return 0;
}
