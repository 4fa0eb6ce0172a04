// The sets made last: remembered after each run, listed under "Недавние наборы", made again.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "app/main_window.h"
#include "app/texts.h"
#include "app/window_style.h"
#include "model/kinds.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

// Two sets are the same set when they make the same cards, whenever they were made.
bool SameCards(const RecentSet& a, const RecentSet& b) {
    return a.series == b.series && a.first == b.first && a.last == b.last && a.typEquat == b.typEquat &&
           a.typRout == b.typRout && a.vary == b.vary && a.stamp == b.stamp;
}

}  // namespace

void MainWindow::rememberSet(const RunOptions& options, uint64_t series) {
    // The settings file keeps a set on one line: a stamp that cannot stand on one is not kept.
    if (!options.equationKind || !options.rootKind || OneLineTextProblem(options.stamp)) {
        return;
    }
    const RecentSet set{
        .series = series,
        .first = options.first,
        .last = options.last,
        .typEquat = TagOf(*options.equationKind),
        .typRout = TagOf(*options.rootKind),
        .vary = options.varyOrder,
        .made = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString(),
        .stamp = options.stamp};
    std::erase_if(m_recentSets, [&set](const RecentSet& other) { return SameCards(set, other); });
    m_recentSets.insert(m_recentSets.begin(), set);
    if (m_recentSets.size() > kMaxRecentSets) {
        m_recentSets.resize(kMaxRecentSets);
    }
    showLastSeries();
    settingsChanged();
}

void MainWindow::showLastSeries() {
    m_seriesEdit->setPlaceholderText(m_recentSets.empty()
                                         ? Text(texts::kSeriesPlaceholder)
                                         : Text(texts::kSeriesLast).arg(m_recentSets.front().series));
}

void MainWindow::fillRecentMenu() {
    m_recentMenu->clear();
    if (m_recentSets.empty()) {
        m_recentMenu->addAction(Text(texts::kRecentNone))->setEnabled(false);
        return;
    }
    for (size_t i = 0; i < m_recentSets.size(); ++i) {
        const RecentSet& set = m_recentSets[i];
        QString kinds = RadioButton[set.typEquat]->text();
        if (set.vary) {
            kinds += Text(texts::kRecentVaried);
        }
        QAction* action = m_recentMenu->addAction(Text(texts::kRecentItem)
                                                      .arg(QString::fromStdString(set.made))
                                                      .arg(set.first)
                                                      .arg(set.last)
                                                      .arg(kinds, RadioButton[set.typRout]->text())
                                                      .arg(set.series)
                                                      .arg(QString::fromStdString(set.stamp)));
        action->setObjectName(QStringLiteral("RecentSet%1").arg(i + 1));
        // A copy: making the set again reorders the list the action came from.
        connect(action, &QAction::triggered, this, [this, set] { remakeSet(set); });
    }
}

void MainWindow::remakeSet(const RecentSet& set) {
    // The controls show what the cards are made with, as after a run of the button.
    SpinEdit1->setValue(set.first);
    SpinEdit2->setValue(set.last);
    m_equationKinds->button(set.typEquat)->setChecked(true);
    m_rootKinds->button(set.typRout)->setChecked(true);
    CheckBox1->setChecked(set.vary);
    RunOptions options;
    options.equationKind = EquationKindFromTag(set.typEquat);
    options.rootKind = RootKindFromTag(set.typRout);
    options.first = set.first;
    options.last = set.last;
    options.varyOrder = set.vary;
    options.stamp = set.stamp;
    makeRun(options, set.series);
}

}  // namespace quad
