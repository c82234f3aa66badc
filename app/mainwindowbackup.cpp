// The practice's safety net on the main window's side: the start-up check of the practice
// database, the daily snapshot once the window is shown, and closing and reopening the practice
// around a restore. The work itself is done by the plain classes in store/.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QFileInfo>
#include <QShowEvent>

#include "dailysnapshots.h"
#include "databasesnapshot.h"
#include "dbmanager.h"
#include "messagebox.h"
#include "userdialog.h"

namespace {

// The first look at the snapshots waits this long after the window is shown: the copy then runs
// while the practitioner types the password, and a program that is opened and closed again at
// once is not kept waiting for it.
const int firstSnapshotDelayMs = 1000;

QString shownTime(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

bool MainWindow::CheckPracticeDatabase()
{
    const DatabaseSnapshot::Health health = DatabaseSnapshot::check(userDbPath);
    if (health.state != DatabaseSnapshot::Health::Damaged)
        return true;
    // Opening it would let the table set-up write into a file that may still be recovered, and
    // an empty account list would leave everyone wondering why no login works.
    const DailySnapshots snapshots(DailySnapshots::folderFor(dataRootPath));
    const QString snapshot = snapshots.newestGood();
    QString text = tr("The practice database \"%1\" is damaged (%2). It has not been opened and is left exactly as it is.")
                       .arg(userDbPath, health.detail);
    text += QStringLiteral("\n\n");
    if (snapshot.isEmpty()) {
        text += tr("There is no good snapshot of it in \"%1\". Keep the damaged file: it may still be recovered.")
                    .arg(snapshots.folder());
    } else {
        text += tr("The newest good snapshot is \"%1\", taken %2. To go on with it, close the program, move the damaged "
                   "file somewhere safe and copy the snapshot to \"%3\".")
                    .arg(snapshot, shownTime(DailySnapshots::takenAt(QFileInfo(snapshot).fileName())), userDbPath);
    }
    MessageBox::warn(this, tr("Practice Database Damaged"), text);
    return false;
}

void MainWindow::openPracticeDatabases()
{
    practiceDatabaseDamaged = !CheckPracticeDatabase();
    if (!practiceDatabaseDamaged)
        dbManager->SetUserDB(userDbPath, QStringLiteral("UserDatabase"));
    dbManager->SetSystemDB(systemDbPath, QStringLiteral("SystemDatabase"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only once the window is up: the snapshot must never hold up the start.
    if (!snapshotsStarted) {
        snapshotsStarted = true;
        startSnapshots();
    }
}

void MainWindow::startSnapshots()
{
    // A damaged or unopened database is not copied: the snapshots kept are the good ones.
    if (dbManager->isUserDbOpen())
        snapshotScheduler.start(userDbPath, DailySnapshots::folderFor(dataRootPath), firstSnapshotDelayMs);
}

void MainWindow::dailySnapshotFailed(const QString &reason)
{
    // The scheduler tries again every hour; once a day is enough to be told.
    if (snapshotWarningDate == QDate::currentDate())
        return;
    snapshotWarningDate = QDate::currentDate();
    MessageBox::warn(this, tr("Daily Backup"),
                     tr("Today's snapshot of the practice database could not be written to \"%1\": %2\n\nThe practice "
                        "database itself is unchanged. The program tries again in an hour.")
                         .arg(DailySnapshots::folderFor(dataRootPath), reason));
}

void MainWindow::ClosePractice()
{
    snapshotScheduler.stop();
    // A new manager, opened on nothing: every database call fails quietly until the reopen.
    delete dbManager;
    dbManager = new DbManager();
}

void MainWindow::openPractice()
{
    openPracticeDatabases();
    if (dbManager->isUserDbOpen())
        PopulateUsers();
    if (dbManager->isSystemDbOpen())
        InitIrisSymptom();
    LoadLogo();
    InitLogout();
    if (practiceDatabaseDamaged)
        ui->SystemMessage->setText(tr("The practice database is damaged."));
}

void MainWindow::ReopenPractice()
{
    createDataStore();
    userList.clear();
    ui->UserCombo->clear();
    openPractice();
    // The accounts of the practice that was closed must not stay on the user page.
    if (!dbManager->isUserDbOpen())
        userDialog->PopulateUserList();
    userDialog->ResetUser();
    if (snapshotsStarted)
        startSnapshots();
}
