// The description of the program in a window of its own, which a run never replaces (F1).
#pragma once

#include <QDialog>

namespace quad {

class DescriptionBox final : public QDialog {
    Q_OBJECT

public:
    explicit DescriptionBox(QWidget* owner);

    // The description's text, one line per paragraph.
    static QString Text();
};

}  // namespace quad
