// Saving the cards and the answers as two documents (the save button BitBtn2).
#include "app/main_window.h"

namespace quad {

// The document export is built separately; until it is wired in here the save button, which
// a run enables, has nothing to do.
void MainWindow::BitBtn2Click() {}

}  // namespace quad
