// Our document engine behind the word processor's model: documents saved as RTF.
#include "export/rtf_engine.h"

#include <optional>

#include "export/rtf_document.h"
#include "export/word_export.h"
#include "export/word_typing.h"

namespace quad {

namespace {

// Keeps one RTF document in memory and edits it through the word processor's model. A single
// object plays the application, the document list, the selection, the paragraph format and the
// document, so its accessors check the state and return the object itself. Character formatting is
// held here rather than in the document, and goes along with each piece of text or field as it is
// typed. Calls must run in the order Add, typing, SaveAs, Close, Quit. Rendering drives the shared
// typing functions through such an object and collects the bytes that SaveAs passes to its
// callback.
class RtfWordApplication final : public WordApplication,
                                 private WordDocuments,
                                 private WordSelection,
                                 private WordParagraphFormat,
                                 private WordDocument {
public:
    explicit RtfWordApplication(SavedDocument saved) : m_saved(std::move(saved)) {}

    WordDocuments& Documents() override {
        checkRunning();
        return *this;
    }
    WordSelection& Selection() override {
        // Called only for its checks: throws after Quit or when no document is open.
        active();
        return *this;
    }
    WordDocument& ActiveDocument() override {
        active();
        return *this;
    }
    void Quit() override {
        checkRunning();
        m_quit = true;
        // Drops an open document without saving it; a second Quit throws.
        m_document.reset();
    }

private:
    class FontView final : public WordFont {
    public:
        explicit FontView(RtfWordApplication& app) : m_app(app) {}
        void setBold(bool on) override { m_app.m_format.bold = on; }
        void setItalic(bool on) override { m_app.m_format.italic = on; }
        // Accepts the automation values only: -1 sets, 0 clears, 9999998 flips. A plain 1 throws.
        void setSuperscript(int32_t value) override {
            bool& superscript = m_app.m_format.superscript;
            if (value == kWordToggle) {
                superscript = !superscript;
            } else if (value == kWordTrue || value == kWordFalse) {
                superscript = value == kWordTrue;
            } else {
                throw AutomationError("Font.Superscript: недопустимое значение " + std::to_string(value));
            }
        }

    private:
        RtfWordApplication& m_app;
    };

    class FieldsView final : public WordFields {
    public:
        explicit FieldsView(RtfWordApplication& app) : m_app(app) {}
        void Add(const WordRange& range, int32_t type, const std::string& code, bool) override {
            RtfDocument& document = m_app.active();
            // A range is valid only until the next insertion: one taken at position 5 is refused
            // after three more bytes are typed, because the insertion point is then 8.
            const WordRange here{m_app.m_documentId, document.position(), document.position()};
            if (!(range == here)) {
                throw AutomationError("Fields.Add: поле можно вставить только в точке ввода");
            }
            if (type != kWordFieldEmpty) {
                throw AutomationError("Fields.Add: неизвестный тип поля " + std::to_string(type));
            }
            document.addField(code, m_app.m_format);
        }

    private:
        RtfWordApplication& m_app;
    };

    void checkRunning() const {
        if (m_quit) {
            throw AutomationError("приложение уже завершено");
        }
    }
    RtfDocument& active() {
        // Checked before the document, so a call after Quit reports the ended application and not
        // a missing document.
        checkRunning();
        if (!m_document) {
            throw AutomationError("нет открытого документа");
        }
        return *m_document;
    }

    // WordDocuments
    void Add() override {
        checkRunning();
        // Replaces a document that is still open, losing its unsaved text.
        m_document.emplace();
        m_format = RunFormat{};
        // A new number keeps a range of an earlier document from matching the same position in
        // this one. The first document gets 1, so a default WordRange, with document 0, never
        // matches.
        ++m_documentId;
    }

    // WordSelection
    WordFont& Font() override { return m_font; }
    WordParagraphFormat& ParagraphFormat() override { return *this; }
    void TypeText(const std::string& text) override { active().typeText(text, m_format); }
    WordRange Range() override {
        const uint64_t at = active().position();
        return WordRange{m_documentId, at, at};
    }
    WordFields& Fields() override { return m_fields; }

    // WordParagraphFormat
    void setKeepWithNext(bool on) override {
        RtfDocument& document = active();
        // setKeep replaces both flags, so the current pair is read first to preserve the other
        // one.
        ParagraphKeep keep = document.keep();
        keep.withNext = on;
        document.setKeep(keep);
    }
    void setKeepTogether(bool on) override {
        RtfDocument& document = active();
        ParagraphKeep keep = document.keep();
        keep.together = on;
        document.setKeep(keep);
    }

    // WordDocument
    void SaveAs(const std::string& fileName) override {
        // Rendered before the callback is tested, so a missing document throws even when nobody
        // receives the bytes. The document stays open afterwards.
        std::string content = active().rtf();
        if (m_saved) {
            m_saved(fileName, std::move(content));
        }
    }
    void Close() override {
        active();
        m_document.reset();
    }
    void setTextColumns(int32_t count) override {
        // Accepts 1 to 4; the count is checked before the document is.
        if (count < 1 || count > kMaxTextColumns) {
            throw AutomationError("PageSetup.TextColumns: недопустимое число колонок " + std::to_string(count));
        }
        active().setColumns(count);
    }

    SavedDocument m_saved;
    std::optional<RtfDocument> m_document;
    uint64_t m_documentId = 0;
    RunFormat m_format;
    bool m_quit = false;
    // Both views refer back to this object, so copying or moving it would leave them bound to the
    // source.
    FontView m_font{*this};
    FieldsView m_fields{*this};
};

}  // namespace

std::unique_ptr<WordApplication> MakeRtfWordApplication(SavedDocument saved) {
    return std::make_unique<RtfWordApplication>(std::move(saved));
}

WordFactory RtfWordFactory() {
    return [](const std::string& progId, const SavedDocument& saved) -> std::unique_ptr<WordApplication> {
        if (progId != kWordProgId) {
            throw AutomationError("неизвестное приложение " + progId);
        }
        // The callback is copied into the application, which may therefore outlive the caller's
        // reference.
        return MakeRtfWordApplication(saved);
    };
}

namespace {

// The progress of the typing, counted in lines; the status texts belong to the save dialog's
// flow and are not shown here.
class ProgressOnly final : public ExportUi {
public:
    explicit ProgressOnly(const DocumentProgress& progress) : m_progress(progress) {}
    bool chooseFile(const std::string&, const std::string&, std::string&) override { return false; }
    void setStatus(const std::string&) override {}
    void setProgress(int64_t value) override {
        // The typing functions set progress to 0 before they set the maximum, so the first report
        // is 0 of 0 and a receiver must not divide by the second value unchecked.
        if (m_progress) {
            m_progress(value, m_maximum);
        }
    }
    void setProgressMaximum(int64_t maximum) override { m_maximum = maximum; }
    void showError(const std::string&) override {}

private:
    // Held by reference: the callback must outlive this object.
    const DocumentProgress& m_progress;
    int64_t m_maximum = 0;
};

}  // namespace

std::string RtfFormat::render(std::span<const Card> cards, PaneKind pane, const DocumentProgress& progress) const {
    // Filled by the callback during SaveAs; declared before the application, so it outlives the
    // lambda that refers to it.
    std::string bytes;
    const std::unique_ptr<WordApplication> word =
        MakeRtfWordApplication([&bytes](const std::string&, std::string saved) { bytes = std::move(saved); });
    ProgressOnly ui(progress);
    try {
        word->Documents().Add();
        if (pane == PaneKind::Cards) {
            TypeCardsDocument(*word, PaneDocumentLines(cards, pane), ui);
        } else if (pane == PaneKind::Answers) {
            TypeAnswersDocument(*word, PaneDocumentLines(cards, pane), ui);
        } else {
            TypeSolutionsDocument(*word, solve::SolveCards(cards), ui);
        }
        // SaveAs has to come before Close, which destroys the document.
        word->ActiveDocument().SaveAs({});
        word->ActiveDocument().Close();
        word->Quit();
    } catch (const AutomationError& e) {
        // Callers of a format expect DocumentError, so the model's errors are converted with their
        // text; other exceptions pass through unchanged.
        throw DocumentError(e.what());
    }
    return bytes;
}

}  // namespace quad
