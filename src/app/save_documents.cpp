// Saving the cards, the answers and the worked solutions as documents (the save button BitBtn2).
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

#include "app/card_panes.h"
#include "app/main_window.h"
#include "app/save_dialog.h"
#include "app/texts.h"
#include "app/window_style.h"
#include "export/docx_document.h"
#include "export/export_texts.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "typeset/pdf_sheets.h"

namespace quad {

void MainWindow::BitBtn2Click() {
    if (!BitBtn2->isEnabled() || !m_shownRun) {
        return;
    }
    // The window's side of the export: SaveDialog1, the status text, Gauge1 and the message box.
    class WindowExportUi final : public ExportUi {
    public:
        explicit WindowExportUi(MainWindow& window) : m_window(window) {}

        bool chooseFile(const std::string& title, const std::string& proposedName,
                        std::string& chosen) override {
            QFileDialog& dialog = SaveDialog(m_window);
            PrepareSaveDialog(dialog, QString::fromStdString(title), QString::fromStdString(proposedName));
            const auto& run = m_window.m_services.runSaveDialog;
            const bool accepted = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
            const QStringList files = dialog.selectedFiles();
            if (!accepted || files.isEmpty() || files.first().isEmpty()) {
                return false;
            }
            chosen = files.first().toStdString();
            const QString name = QFileInfo(files.first()).fileName();
            KeepKindOfDocument(dialog, name);
            folder = QFileInfo(files.first()).absolutePath().toStdString();
            if (title == export_texts::kCardsTitle) {
                m_cardsFile = name;
            } else if (title == export_texts::kAnswersTitle) {
                m_answersFile = name;
            } else {
                m_solutionsFile = name;
            }
            return true;
        }
        // A status that names what was written, whichever way the dialogs went.
        QString finalStatus(bool succeeded) const {
            if (!succeeded) {
                return Text(texts::kSaveFailedStatus);
            }
            // Each document saved by its name, and each one not saved by what it is.
            QStringList saved;
            QStringList missing;
            const std::pair<const QString*, const char*> documents[] = {
                {&m_cardsFile, texts::kCardsWord}, {&m_answersFile, texts::kAnswersWord},
                {&m_solutionsFile, texts::kSolutionsWord}};
            for (const auto& [name, word] : documents) {
                if (name->isEmpty()) {
                    missing << Text(word);
                } else {
                    saved << *name;
                }
            }
            if (saved.isEmpty()) {
                return Text(texts::kSaveCancelled);
            }
            const QString names = saved.join(Text(texts::kNamesJoiner));
            if (missing.isEmpty()) {
                return Text(texts::kSaved).arg(names);
            }
            const QString last = missing.takeLast();
            const QString notSaved = missing.isEmpty() ? last : missing.join(Text(texts::kNamesJoiner)) + Text(texts::kAnd) + last;
            return Text(texts::kSomeNotSaved).arg(names, notSaved);
        }
        void setStatus(const std::string& text) override {
            m_window.setStatusText(QString::fromStdString(text));
        }
        void setProgress(int64_t value) override {
            // QProgressBar repaints at once whenever the shown step changes.
            m_window.Gauge1->setValue(static_cast<int>(value));
        }
        void setProgressMaximum(int64_t maximum) override {
            // A bar whose range is empty shows a busy animation; an empty pane an empty bar.
            m_window.Gauge1->setRange(0, std::max(static_cast<int>(maximum), 1));
        }
        void showError(const std::string& message) override {
            m_window.reportError(QString::fromStdString(message));
        }

        std::string folder;  // of the last file chosen
        std::string notes;   // what the writer said of a save a kill had cut short there

    private:
        MainWindow& m_window;
        // The names of the files chosen, empty for a cancelled dialog.
        QString m_cardsFile;
        QString m_answersFile;
        QString m_solutionsFile;
    };

    WindowExportUi ui(*this);
    // The two documents appear together once both are complete, or neither does.
    FileBatch batch(FileWriter().tellUser([&ui](const std::string& line) { ui.notes += " " + line; }));
    const PdfFormat pdf(sheetSetup());
    const DocxFormat docx(sheetSetup());
    const WordFactory factory = m_services.wordFactory ? m_services.wordFactory : RtfWordFactory();
    const GaugeShown shown(*Gauge1);
    const bool succeeded =
        ExportDocuments(m_shownRun->cards, m_shownRun->options, factory, ui, batch, {.pdf = &pdf, .docx = &docx});
    if (succeeded && !ui.folder.empty()) {
        m_saveFolder = ui.folder;
        settingsChanged();
    }
    setStatusText(ui.finalStatus(succeeded) + QString::fromStdString(ui.notes));
}

}  // namespace quad
