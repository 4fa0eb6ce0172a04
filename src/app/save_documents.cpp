// Saving the cards, the answers and the worked solutions as documents (the save button BitBtn2).
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>

#include "app/main_window.h"
#include "app/save_dialog.h"
#include "app/texts.h"
#include "app/window_style.h"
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
            if (title == export_texts::kCardsTitle) {
                m_cardsChosen = true;
            } else if (title == export_texts::kAnswersTitle) {
                m_answersChosen = true;
            } else {
                m_solutionsChosen = true;
            }
            return true;
        }
        // A status that says what became of the two documents, whichever way the dialogs went.
        QString finalStatus(bool succeeded) const {
            if (!succeeded) {
                return Text(texts::kSaveFailedStatus);
            }
            if (m_answersChosen) {
                return m_window.m_statusText;  // the export's own "Готово!"
            }
            if (m_cardsChosen) {
                return Text(texts::kAnswersNotSaved);
            }
            return Text(m_solutionsChosen ? texts::kOnlySolutionsSaved : texts::kSaveCancelled);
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

    private:
        MainWindow& m_window;
        bool m_cardsChosen = false;
        bool m_answersChosen = false;
        bool m_solutionsChosen = false;
    };

    WindowExportUi ui(*this);
    // The two documents appear together once both are complete, or neither does.
    FileBatch batch;
    const PdfFormat pdf(sheetSetup());
    const WordFactory factory = m_services.wordFactory ? m_services.wordFactory : RtfWordFactory();
    const bool succeeded =
        ExportDocuments(m_shownRun->cards, m_shownRun->options, factory, ui, batch, &pdf);
    setStatusText(ui.finalStatus(succeeded));
}

}  // namespace quad
