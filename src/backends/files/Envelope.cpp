/*
 * Wraps packed content in a header that can be checked, and takes it off again. seal() puts the
 * header in front; unseal() builds a second header from the content it finds and accepts the bytes
 * only when the two agree.
 */
#include "backends/files/Envelope.h"

#include "backends/files/ValueJson.h"

#include <stdexcept>
#include <zlib.h>

namespace lumo {
namespace {

constexpr std::string_view magic = "LUMO";
constexpr std::size_t intSize = 4;
// Four letters and two ints make 12 bytes.
constexpr std::size_t headerSize = magic.size() + 2 * intSize;

std::string headerFor(std::string_view content)
{
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    return std::string(magic) + bigEndian(static_cast<std::uint32_t>(content.size()))
        + bigEndian(static_cast<std::uint32_t>(checksum));
}

std::size_t declaredLength(std::string_view header)
{
    std::size_t length = 0;
    for (const unsigned char byte : header.substr(magic.size(), intSize))
        length = length << 8 | byte;
    return length;
}

} // namespace

std::string bigEndian(std::uint32_t number)
{
    std::string bytes;
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string seal(std::string_view content)
{
    return headerFor(content).append(content);
}

StoredValue unseal(std::string_view bytes)
{
    // The size test has to come first: below 12 bytes the subtraction would wrap round, and
    // declaredLength() would lack a header to read.
    if (bytes.size() < headerSize || bytes.size() - headerSize < declaredLength(bytes))
        return {StorageError::endOfFile};
    const std::string_view content = bytes.substr(headerSize);
    // Bytes beyond the declared length fail here too, as the rebuilt header then carries a larger
    // length.
    if (!bytes.starts_with(headerFor(content)))
        return {StorageError::damaged};
    try {
        return {StorageError::none, fromPacked(content)};
    } catch (const std::invalid_argument&) {
        return {StorageError::damaged};
    }
}

} // namespace lumo
