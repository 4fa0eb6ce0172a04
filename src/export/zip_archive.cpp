// The zip container: local headers and data, the central directory, its end record. Deflate and
// CRC-32 come from libdeflate, the same version natively and compiled into the page.
#include "export/zip_archive.h"

#include <libdeflate.h>

#include <limits>
#include <memory>

#include "model/document_format.h"

namespace quad {

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
// Zip 2.0: what deflate needs; made on MS-DOS terms (no owner or mode bits stored).
constexpr uint16_t kVersion = 20;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
// 1 January 1980 as a DOS date (year 0 from 1980, month 1, day 1), at midnight.
constexpr uint16_t kDosDate = (1 << 5) | 1;
constexpr uint16_t kDosTime = 0;
// A level that packs word-processor XML within a few per cent of the best at a fraction of
// its time.
constexpr int kDeflateLevel = 1;

void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

uint32_t Fits32(size_t value) {
    if (value > std::numeric_limits<uint32_t>::max()) {
        throw DocumentError("документ больше 4 ГБ");
    }
    return static_cast<uint32_t>(value);
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

// What the local header and the directory both say of an entry, from the version it needs to
// the length of its extra field (none).
void ZipArchive::PutEntryFields(std::string& out, const Entry& entry) {
    Put16(out, kVersion);
    Put16(out, 0);  // flags
    Put16(out, entry.method);
    Put16(out, kDosTime);
    Put16(out, kDosDate);
    Put32(out, entry.crc);
    Put32(out, entry.compressedSize);
    Put32(out, entry.size);
    Put16(out, static_cast<uint32_t>(entry.name.size()));
    Put16(out, 0);  // extra field
}

void ZipArchive::add(std::string_view name, std::string_view bytes) {
    Entry entry;
    entry.name = std::string(name);
    entry.size = Fits32(bytes.size());
    entry.crc = static_cast<uint32_t>(libdeflate_crc32(0, bytes.data(), bytes.size()));
    entry.offset = Fits32(m_bytes.size());

    // Output no shorter than the input is not worth inflating: the entry is stored instead. The
    // room for it is left as it comes, never cleared: only what the deflater writes is read.
    std::unique_ptr<char[]> room;
    size_t packedSize = 0;
    if (!bytes.empty()) {
        const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
            libdeflate_alloc_compressor(kDeflateLevel));
        if (!compressor) {
            throw DocumentError("не хватает памяти");
        }
        room.reset(new char[bytes.size()]);  // NOLINT(cppcoreguidelines-owning-memory): left uncleared
        packedSize = libdeflate_deflate_compress(compressor.get(), bytes.data(), bytes.size(), room.get(), bytes.size());
    }
    const bool deflated = packedSize > 0;
    const std::string_view packed(room.get(), packedSize);
    entry.method = deflated ? kDeflated : kStored;
    entry.compressedSize = Fits32(deflated ? packed.size() : bytes.size());

    Put32(m_bytes, kLocalHeader);
    PutEntryFields(m_bytes, entry);
    m_bytes += entry.name;
    m_bytes.append(deflated ? packed : bytes);
    Fits32(m_bytes.size());
    m_entries.push_back(std::move(entry));
}

std::string ZipArchive::finish() && {
    const uint32_t directoryOffset = Fits32(m_bytes.size());
    for (const Entry& entry : m_entries) {
        Put32(m_bytes, kCentralHeader);
        Put16(m_bytes, kVersion);  // made by
        PutEntryFields(m_bytes, entry);
        Put16(m_bytes, 0);  // comment
        Put16(m_bytes, 0);  // disk
        Put16(m_bytes, 0);  // internal attributes
        Put32(m_bytes, 0);  // external attributes
        Put32(m_bytes, entry.offset);
        m_bytes += entry.name;
    }
    const uint32_t directorySize = Fits32(m_bytes.size() - directoryOffset);
    if (m_entries.size() > std::numeric_limits<uint16_t>::max()) {
        throw DocumentError("слишком много частей документа");
    }
    Put32(m_bytes, kEndOfDirectory);
    Put16(m_bytes, 0);
    Put16(m_bytes, 0);
    Put16(m_bytes, static_cast<uint32_t>(m_entries.size()));
    Put16(m_bytes, static_cast<uint32_t>(m_entries.size()));
    Put32(m_bytes, directorySize);
    Put32(m_bytes, directoryOffset);
    Put16(m_bytes, 0);
    return std::move(m_bytes);
}

}  // namespace quad
