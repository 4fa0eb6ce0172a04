// Saving the cards and the answers as two documents (the save button BitBtn2).
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include "app/main_window.h"
#include "app/printing.h"
#include "app/save_dialog.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"

namespace quad {

namespace {

std::vector<std::string> Utf8Lines(const QStringList& lines) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        out.push_back(line.toStdString());
    }
    return out;
}

int TagOf(const QAbstractButton* button) { return button ? button->property("Tag").toInt() : 0; }

}  // namespace

void MainWindow::BitBtn2Click() {
    if (!BitBtn2->isEnabled()) {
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
            return true;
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
    };

    ExportChoices choices;
    choices.equationKind = m_equationKinds->checkedButton() ? TagOf(m_equationKinds->checkedButton()) - 3 : 0;
    choices.rootKind = TagOf(m_rootKinds->checkedButton());
    choices.vary = CheckBox1->isChecked();
    choices.first = SpinEdit1->value();
    choices.last = SpinEdit2->value();

    WindowExportUi ui(*this);
    const WordFactory factory = m_services.wordFactory ? m_services.wordFactory : RtfWordFactory();
    ExportCardsAndAnswers(Utf8Lines(PaneLines(*RichEdit1->document())),
                          Utf8Lines(PaneLines(*RichEdit2->document())), choices, factory, ui);
}

}  // namespace quad
