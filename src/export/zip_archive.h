// A zip archive written whole in memory: the container of a word-processor document. The same
// entries give the same bytes, on every machine and in the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quad {

class ZipArchive {
public:
    // Adds a file under name (ASCII, "/" between folders), deflated where that makes it smaller,
    // stored as it is otherwise. Every entry is dated 1 January 1980, the first date a zip can
    // hold, so that nothing of the moment it was made changes the bytes. Throws DocumentError
    // when the archive would outgrow what a zip without its 64-bit extension can hold.
    void add(std::string_view name, std::string_view bytes);

    // The archive: the entries in the order added, then their directory.
    std::string finish() &&;

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint32_t compressedSize = 0;
        uint32_t size = 0;
        uint16_t method = 0;
        uint32_t offset = 0;
    };
    static void PutEntryFields(std::string& out, const Entry& entry);

    std::vector<Entry> m_entries;
    std::string m_bytes;
};

}  // namespace quad
