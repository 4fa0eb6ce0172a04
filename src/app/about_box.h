// The About box Form2: the program's title, version and credit, closed by its button.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace quad {

class AboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* owner);

    // Shows the box modeless, centred over its owner.
    void showCentred();

    // The nine lines, in order.
    static QStringList Lines();
};

}  // namespace quad
