// The help in a window of its own, which a run never replaces (F1), and the description the
// cards pane shows before a run.
#pragma once

#include <QDialog>

namespace quad {

class HelpBox final : public QDialog {
    Q_OBJECT

public:
    explicit HelpBox(QWidget* owner);

    // The help's text: what the program does and how, one line per paragraph.
    static QString Text();
    // The description the cards pane shows before a run, one line per paragraph.
    static QString DescriptionText();
};

}  // namespace quad
