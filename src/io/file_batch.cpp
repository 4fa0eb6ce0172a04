// The files of one run, put in place together in one order.
#include "io/file_batch.h"

#include <algorithm>

namespace quad {

bool FileBatch::add(DocumentRole role, const std::string& path, std::string bytes, FileError& error) {
    if (!CheckTarget(path, error)) {
        return false;
    }
    m_files.push_back({role, {path, std::move(bytes)}});
    return true;
}

std::vector<FileContent> FileBatch::commitOrder() const {
    std::vector<Entry> ordered = m_files;
    // Roles compare by their place in the enum: files added as Cards, Answers, Solutions come out
    // as Answers, Solutions, Cards. Stability keeps equal roles in the order taken.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry& a, const Entry& b) { return a.role < b.role; });
    std::vector<FileContent> files;
    files.reserve(ordered.size());
    for (Entry& entry : ordered) {
        // Moves from the local copy, so m_files keeps its bytes.
        files.push_back(std::move(entry.file));
    }
    return files;
}

bool FileBatch::commit(FileError& error) {
    const std::vector<FileContent> files = commitOrder();
    // Emptied before the write, so after a failed commit the files must be added again.
    m_files.clear();
    m_separated.clear();
    return m_writer.writeTogether(files, error, &m_separated);
}

}  // namespace quad
