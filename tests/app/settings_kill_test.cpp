// The window killed while a teacher works: its settings file is whole and holds the last change
// made or the one before it, never a mix and never nothing once a change was written.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <random>

#include "app/main_window.h"
#include "settings/settings.h"
#include "settings_driver.h"

namespace quad::testing {

// The teacher: the title and the key layout changed again and again, each change followed by a
// pause long enough for it to be written; the number of each change said on standard output once
// it is made. Runs until it is killed.
int DriveSettings(const QString& settingsPath) {
    WindowServices services;
    services.seed = [] { return uint64_t{5}; };
    services.stamp = [] { return std::string("(18.12.2026 10:00:00)"); };
    services.reportError = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    MainWindow window(settingsPath, services);
    auto* title = window.findChild<QLineEdit*>(QStringLiteral("TitleEdit"));
    auto* strips = window.findChild<QCheckBox*>(QStringLiteral("KeyStripsBox"));
    if (title == nullptr || strips == nullptr) {
        return 3;
    }
    std::mt19937 pause(std::random_device{}());
    for (int change = 1;; ++change) {
        title->setText(QStringLiteral("Работа %1").arg(change));
        strips->setChecked(change % 2 == 1);
        std::printf("%d\n", change);
        std::fflush(stdout);
        QTest::qWait(400 + static_cast<int>(pause() % 300));
    }
}

namespace {

// The change a title of the driver names: "Работа 7" is change 7, no title none yet.
int ChangeOf(const std::string& title) {
    const std::string prefix = QStringLiteral("Работа ").toStdString();
    return title.rfind(prefix, 0) == 0 ? std::stoi(title.substr(prefix.size())) : 0;
}

TEST(SettingsKill, AKillAtAnyMomentKeepsTheLastChangeOrTheOneBefore) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 10; ++round) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString settings = dir.filePath(QStringLiteral("quadcards.INI"));
        QProcess driver;
        driver.setProgram(QCoreApplication::applicationFilePath());
        driver.setArguments({QString::fromLatin1(kDriveSettings), settings});
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start();
        ASSERT_TRUE(driver.waitForStarted());
        int last = 0;
        const auto readChanges = [&] {
            while (driver.canReadLine()) {
                last = driver.readLine().trimmed().toInt();
            }
        };
        // A few changes, then the kill at a moment of its own: before a change is written, while
        // it is written or after.
        const int changes = 1 + static_cast<int>(random() % 4);
        while (last < changes) {
            ASSERT_TRUE(driver.waitForReadyRead(60000)) << "round " << round;
            readChanges();
        }
        QThread::msleep(random() % 700);
        ::kill(static_cast<pid_t>(driver.processId()), SIGKILL);
        ASSERT_TRUE(driver.waitForFinished(60000));
        readChanges();
        const SettingsRead read = ReadSettingsFile(settings.toStdString());
        ASSERT_TRUE(read.refused.empty()) << read.refused;
        const int kept = ChangeOf(read.settings.title);
        EXPECT_TRUE(kept == last || kept == last - 1) << "round " << round << ": change " << kept << " kept, "
                                                      << last << " made";
        EXPECT_EQ(read.settings.keyStrips, kept % 2 == 1) << "round " << round;
        // Nothing but the settings file: no temporary of a write the kill cut short.
        const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(left.isEmpty() || left == QStringList{QStringLiteral("quadcards.INI")}) << left.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace quad::testing
