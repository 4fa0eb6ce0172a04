// The files of one run, put in place together in one order: what a reader opens first goes last.
#pragma once

#include <string>
#include <vector>

#include "io/file_writer.h"

namespace quad {

// What a file of a run holds. The order of this list is the order in which the files go in
// place: every other document before the cards, so that new cards never stand beside old
// answers.
enum class DocumentRole { Answers, Solutions, Cards };

class FileBatch {
public:
    FileBatch() = default;
    explicit FileBatch(FileWriter writer) : m_writer(std::move(writer)) {}

    // Takes a file of the run; its target is checked now, so that a file that cannot be
    // written is known before the next document is begun. False (and nothing taken) when it
    // cannot be written.
    bool add(DocumentRole role, const std::string& path, std::string bytes, FileError& error);

    // The files in the order they go in place: by role, and in the order taken within a role.
    std::vector<FileContent> commitOrder() const;

    // Puts every file in place together and forgets them. A failure while they are prepared
    // changes none of them; error names the file that failed.
    bool commit(FileError& error);

    // The files of the last commit that had other hard links, whose other names keep the old
    // text.
    const std::vector<std::string>& separatedLinks() const { return m_separated; }

    bool empty() const { return m_files.empty(); }

private:
    struct Entry {
        DocumentRole role;
        FileContent file;
    };
    FileWriter m_writer;
    std::vector<Entry> m_files;
    std::vector<std::string> m_separated;
};

}  // namespace quad
