// A recording stand-in for the word processor and the window, for asserting exact call sequences.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "export/word_export.h"
#include "export/word_model.h"

namespace quad::test {

// Every call lands in one shared log, in order, as a short line:
//   "create Word.Application", "Documents.Add", "Bold=-1", "Italic=0", "Superscript=9999998",
//   "KeepWithNext=-1", "KeepTogether=-1", "Type ⟨text⟩", "Range", "Field EQ \F(2;3)", "SaveAs name", "Close",
//   "Quit",
// and from the window: "dialog title | name", "status text", "progress n", "maximum n",
// "error message". A field whose range is not the one Range just gave, or whose other
// arguments differ from (-1, false), is logged as "Field?" so that a test sees it.
class RecordingWord final : public WordApplication,
                            private WordDocuments,
                            private WordSelection,
                            private WordFont,
                            private WordParagraphFormat,
                            private WordFields,
                            private WordDocument {
public:
    explicit RecordingWord(std::vector<std::string>& log) : m_log(log) {}

    // The call (its log line's first word) that throws AutomationError instead of running.
    std::string failOn;

    WordDocuments& Documents() override { return *this; }
    WordSelection& Selection() override { return *this; }
    WordDocument& ActiveDocument() override { return *this; }
    void Quit() override { record("Quit"); }

private:
    void record(const std::string& line) {
        if (!failOn.empty() && line.rfind(failOn, 0) == 0) {
            throw AutomationError("отказ в вызове " + failOn);
        }
        m_log.push_back(line);
    }
    static std::string Bool(bool on) { return on ? "-1" : "0"; }

    void Add() override { record("Documents.Add"); }
    WordFont& Font() override { return *this; }
    WordParagraphFormat& ParagraphFormat() override { return *this; }
    void setKeepWithNext(bool on) override { record("KeepWithNext=" + Bool(on)); }
    void setKeepTogether(bool on) override { record("KeepTogether=" + Bool(on)); }
    void TypeText(const std::string& text) override { record("Type ⟨" + text + "⟩"); }
    WordRange Range() override {
        record("Range");
        ++m_ranges;
        return WordRange{7, m_ranges, m_ranges};
    }
    WordFields& Fields() override { return *this; }
    void setBold(bool on) override { record("Bold=" + Bool(on)); }
    void setItalic(bool on) override { record("Italic=" + Bool(on)); }
    void setSuperscript(int32_t value) override { record("Superscript=" + std::to_string(value)); }
    void Add(const WordRange& range, int32_t type, const std::string& code, bool preserve) override {
        const bool expected = range == WordRange{7, m_ranges, m_ranges} && type == -1 && !preserve;
        record((expected ? "Field " : "Field? ") + code);
    }
    void SaveAs(const std::string& name) override { record("SaveAs " + name); }
    void Close() override { record("Close"); }
    void setTextColumns(int32_t count) override { record("TextColumns=" + std::to_string(count)); }

    std::vector<std::string>& m_log;
    uint64_t m_ranges = 0;
};

// The window's side of the export, recording into the same log.
class RecordingUi final : public ExportUi {
public:
    explicit RecordingUi(std::vector<std::string>& log) : m_log(log) {}

    // Answers of the two dialogs in order: a file name, or "" for cancel.
    std::vector<std::string> answers;

    bool chooseFile(const std::string& title, const std::string& proposedName, std::string& chosen) override {
        m_log.push_back("dialog " + title + " | " + proposedName);
        const std::string answer = m_shown < answers.size() ? answers[m_shown] : std::string();
        ++m_shown;
        chosen = answer;
        return !answer.empty();
    }
    void setStatus(const std::string& text) override { m_log.push_back("status " + text); }
    void setProgress(int64_t value) override { m_log.push_back("progress " + std::to_string(value)); }
    void setProgressMaximum(int64_t maximum) override {
        m_log.push_back("maximum " + std::to_string(maximum));
    }
    void showError(const std::string& message) override { m_log.push_back("error " + message); }

private:
    std::vector<std::string>& m_log;
    size_t m_shown = 0;
};

// A factory making RecordingWords into log; failOn is passed on to each.
inline WordFactory RecordingFactory(std::vector<std::string>& log, std::string failOn = {}) {
    return [&log, failOn](const std::string& progId, const SavedDocument&) -> std::unique_ptr<WordApplication> {
        log.push_back("create " + progId);
        auto word = std::make_unique<RecordingWord>(log);
        word->failOn = failOn;
        return word;
    };
}

}  // namespace quad::test
