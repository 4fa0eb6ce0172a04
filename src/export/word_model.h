// The word processor's automation object model, reduced to the calls the export makes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace quad {

// Font.Superscript := kWordToggle flips superscript, as Word's wdToggle does.
inline constexpr int32_t kWordToggle = 9999998;
// Fields.Add's type for a field whose code is given in full (wdFieldEmpty).
inline constexpr int32_t kWordFieldEmpty = -1;
// The automation Boolean: true is -1, false is 0.
inline constexpr int32_t kWordTrue = -1;
inline constexpr int32_t kWordFalse = 0;

// Any failure of an automation call, as the late-bound call would raise it.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SaveAs could not write its file; carries the file name and the system's reason so the
// user learns what actually went wrong.
class DocumentSaveError : public AutomationError {
public:
    DocumentSaveError(std::string file, std::string reason)
        : AutomationError(file + ": " + reason), m_file(std::move(file)), m_reason(std::move(reason)) {}
    const std::string& file() const { return m_file; }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_file;
    std::string m_reason;
};

// Selection.Range: where the insertion point is; only meaningful to the engine that made it.
struct WordRange {
    uint64_t document = 0;
    uint64_t start = 0;
    uint64_t end = 0;
    bool operator==(const WordRange&) const = default;
};

class WordFont {
public:
    virtual ~WordFont() = default;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    // kWordTrue, kWordFalse or kWordToggle.
    virtual void setSuperscript(int32_t value) = 0;
};

class WordFields {
public:
    virtual ~WordFields() = default;
    virtual void Add(const WordRange& range, int32_t type, const std::string& code,
                     bool preserveFormatting) = 0;
};

// The paragraph of the insertion point; a paragraph begun by "\r" takes over its settings.
class WordParagraphFormat {
public:
    virtual ~WordParagraphFormat() = default;
    // The page never breaks between this paragraph and the next.
    virtual void setKeepWithNext(bool on) = 0;
    // The page never breaks inside this paragraph.
    virtual void setKeepTogether(bool on) = 0;
};

class WordSelection {
public:
    virtual ~WordSelection() = default;
    virtual WordFont& Font() = 0;
    virtual WordParagraphFormat& ParagraphFormat() = 0;
    // Inserts text at the insertion point; "\r" ends the paragraph.
    virtual void TypeText(const std::string& text) = 0;
    virtual WordRange Range() = 0;
    virtual WordFields& Fields() = 0;
};

class WordDocument {
public:
    virtual ~WordDocument() = default;
    virtual void SaveAs(const std::string& fileName) = 0;
    virtual void Close() = 0;
    // PageSetup.TextColumns.SetCount: the text of every page in count columns.
    virtual void setTextColumns(int32_t count) = 0;
};

class WordDocuments {
public:
    virtual ~WordDocuments() = default;
    // A new empty document that becomes the active one.
    virtual void Add() = 0;
};

// One running instance; released (destroyed) when the export is done with it.
class WordApplication {
public:
    virtual ~WordApplication() = default;
    virtual WordDocuments& Documents() = 0;
    virtual WordSelection& Selection() = 0;
    virtual WordDocument& ActiveDocument() = 0;
    virtual void Quit() = 0;
};

// Where the documents that an application saves go, as the file name SaveAs was given and the
// document's bytes: our engine writes no file itself. May throw DocumentSaveError.
using SavedDocument = std::function<void(const std::string& fileName, std::string bytes)>;

// Stands in for creating an object from a ProgID; throws AutomationError (or returns null)
// when no such application can be started. The application's saved documents go to saved.
using WordFactory =
    std::function<std::unique_ptr<WordApplication>(const std::string& progId, const SavedDocument& saved)>;

inline constexpr const char* kWordProgId = "Word.Application";

}  // namespace quad
