/*
 * Hands each input, unchanged, to exercisePackage() and returns 0.
 */
#include <cstdint>

#include "package_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plumwick::exercisePackage({reinterpret_cast<const char*>(data), size});
    return 0;
}
