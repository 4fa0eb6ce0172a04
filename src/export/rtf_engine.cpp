// Our document engine behind the word processor's model: documents saved as RTF.
#include "export/rtf_engine.h"

#include <optional>

#include "export/atomic_file.h"
#include "export/rtf_document.h"

namespace quad {

namespace {

class RtfWordApplication final : public WordApplication,
                                 private WordDocuments,
                                 private WordSelection,
                                 private WordParagraphFormat,
                                 private WordDocument {
public:
    explicit RtfWordApplication(HeldDocuments* held) : m_held(held) {}

    WordDocuments& Documents() override {
        checkRunning();
        return *this;
    }
    WordSelection& Selection() override {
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
        m_document.reset();
    }

private:
    class FontView final : public WordFont {
    public:
        explicit FontView(RtfWordApplication& app) : m_app(app) {}
        void setBold(bool on) override { m_app.m_format.bold = on; }
        void setItalic(bool on) override { m_app.m_format.italic = on; }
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
        checkRunning();
        if (!m_document) {
            throw AutomationError("нет открытого документа");
        }
        return *m_document;
    }

    // WordDocuments
    void Add() override {
        checkRunning();
        m_document.emplace();
        m_format = RunFormat{};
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
        std::string content = active().rtf();
        FileError error;
        if (m_held != nullptr) {
            // A file that cannot be written is known now, before the next document is begun.
            if (!CheckTarget(fileName, error)) {
                throw DocumentSaveError(fileName, error.reason);
            }
            m_held->hold(fileName, std::move(content));
            return;
        }
        if (!WriteFile(fileName, content, error)) {
            throw DocumentSaveError(fileName, error.reason);
        }
    }
    void Close() override {
        active();
        m_document.reset();
    }

    HeldDocuments* m_held = nullptr;
    std::optional<RtfDocument> m_document;
    uint64_t m_documentId = 0;
    RunFormat m_format;
    bool m_quit = false;
    FontView m_font{*this};
    FieldsView m_fields{*this};
};

}  // namespace

void HeldDocuments::hold(const std::string& path, std::string bytes) {
    m_held.push_back({path, std::move(bytes)});
}

std::vector<FileContent> HeldDocuments::inPlaceOrder() const { return {m_held.rbegin(), m_held.rend()}; }

void HeldDocuments::commit() {
    const std::vector<FileContent> files = inPlaceOrder();
    m_held.clear();
    FileError error;
    if (!WriteFilesTogether(files, error)) {
        throw DocumentSaveError(error.path, error.reason);
    }
}

std::unique_ptr<WordApplication> MakeRtfWordApplication(HeldDocuments* held) {
    return std::make_unique<RtfWordApplication>(held);
}

namespace {

WordFactory Factory(HeldDocuments* held) {
    return [held](const std::string& progId) -> std::unique_ptr<WordApplication> {
        if (progId != kWordProgId) {
            throw AutomationError("неизвестное приложение " + progId);
        }
        return MakeRtfWordApplication(held);
    };
}

}  // namespace

WordFactory RtfWordFactory() { return Factory(nullptr); }

WordFactory RtfWordFactory(HeldDocuments& held) { return Factory(&held); }

}  // namespace quad
