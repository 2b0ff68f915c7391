#pragma once
// The input of a fuzz target whose first byte picks a file signature to put
// in front of the rest, so that every reader a signature selects is reached.
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> withSignature(const uint8_t* data, size_t size,
                                          const std::vector<std::vector<uint8_t>>& signatures) {
    std::vector<uint8_t> bytes;
    if (size == 0) return bytes;
    const auto& signature = signatures[data[0] % signatures.size()];
    bytes.assign(signature.begin(), signature.end());
    bytes.insert(bytes.end(), data + 1, data + size);
    return bytes;
}
