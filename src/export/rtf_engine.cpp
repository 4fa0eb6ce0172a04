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
                                 private WordDocument {
public:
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
    void TypeText(const std::string& text) override { active().typeText(text, m_format); }
    WordRange Range() override {
        const uint64_t at = active().position();
        return WordRange{m_documentId, at, at};
    }
    WordFields& Fields() override { return m_fields; }

    // WordDocument
    void SaveAs(const std::string& fileName) override {
        const std::string content = active().rtf();
        std::string reason;
        if (!WriteFileAtomically(fileName, content, reason)) {
            throw DocumentSaveError(fileName, reason);
        }
    }
    void Close() override {
        active();
        m_document.reset();
    }

    std::optional<RtfDocument> m_document;
    uint64_t m_documentId = 0;
    RunFormat m_format;
    bool m_quit = false;
    FontView m_font{*this};
    FieldsView m_fields{*this};
};

}  // namespace

std::unique_ptr<WordApplication> MakeRtfWordApplication() { return std::make_unique<RtfWordApplication>(); }

WordFactory RtfWordFactory() {
    return [](const std::string& progId) -> std::unique_ptr<WordApplication> {
        if (progId != kWordProgId) {
            throw AutomationError("неизвестное приложение " + progId);
        }
        return MakeRtfWordApplication();
    };
}

}  // namespace quad
