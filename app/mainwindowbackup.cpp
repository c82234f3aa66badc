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

// How long the practice database may be missing from the data root before this window takes it
// for gone: a restore that renames in two steps leaves a moment without it.
const int practiceMissingGraceMs = 5000;

QString shownTime(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

QString MainWindow::newestSnapshotText() const
{
    const DailySnapshots snapshots(DailySnapshots::folderFor(dataRootPath));
    const QString snapshot = snapshots.newestGood();
    if (snapshot.isEmpty()) {
        return tr("There is no good snapshot of it in \"%1\". Keep the damaged file: it may still be recovered.")
            .arg(snapshots.folder());
    }
    return tr("The newest good snapshot is \"%1\", taken %2. To go on with it, close the program, move the damaged "
              "file somewhere safe and copy the snapshot to \"%3\".")
        .arg(snapshot, shownTime(DailySnapshots::takenAt(QFileInfo(snapshot).fileName())), userDbPath);
}

bool MainWindow::CheckPracticeDatabase()
{
    switch (practiceFinding.kind) {
    case PracticeStart::Finding::RestoreInterrupted:
        MessageBox::warn(this, tr("Restore Interrupted"),
                         tr("There is no practice database in \"%1\", but a restore of the practice was cut short "
                            "and left these complete practice folders beside it, newest first:\n%2\n\nNothing has "
                            "been opened or created. To go on, close the program, move \"%1\" aside if it is there, "
                            "and rename the folder of the practice you want to \"%3\": the \"-restoring-\" folder "
                            "holds the restored practice, the \"-before-restore-\" folder of the same time the "
                            "practice as it was before.")
                             .arg(dataRootPath, practiceFinding.folders.join(QLatin1Char('\n')),
                                  QFileInfo(dataRootPath).fileName()));
        return false;
    case PracticeStart::Finding::DatabaseLost:
        // Opening would create a new, empty practice database: nobody could log in, and the
        // first new client would be given the folder, photographs and reports of an old one.
        MessageBox::warn(this, tr("Practice Database Damaged"),
                         tr("The practice database \"%1\" is missing or empty, but the practice folder holds client "
                            "folders. No new database has been created.")
                                 .arg(userDbPath)
                             + QStringLiteral("\n\n") + newestSnapshotText());
        return false;
    case PracticeStart::Finding::RestoreCompleted:
        MessageBox::inform(this, tr("Restore Practice"),
                           tr("A restore of the practice was cut short and has now been completed: the restored "
                              "practice is in \"%1\", and the practice from before the restore is kept as \"%2\".")
                               .arg(dataRootPath, practiceFinding.aside));
        break;
    case PracticeStart::Finding::Usable:
        break;
    }

    const DatabaseSnapshot::Health health = DatabaseSnapshot::check(userDbPath);
    if (health.state != DatabaseSnapshot::Health::Damaged)
        return true;
    // Opening it would let the table set-up write into a file that may still be recovered, and
    // an empty account list would leave everyone wondering why no login works.
    MessageBox::warn(this, tr("Practice Database Damaged"),
                     tr("The practice database \"%1\" is damaged (%2). It has not been opened and is left exactly as "
                        "it is.")
                             .arg(userDbPath, health.detail)
                         + QStringLiteral("\n\n") + newestSnapshotText());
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
    openedPractice = FileIdentity();
    watchPractice();
    // A new manager, opened on nothing: every database call fails quietly until the reopen.
    delete dbManager;
    dbManager = new DbManager();
}

void MainWindow::openPractice()
{
    openPracticeDatabases();
    openedPractice = dbManager->isUserDbOpen() ? FileIdentity::of(userDbPath) : FileIdentity();
    practiceMissingSince.invalidate();
    watchPractice();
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

void MainWindow::watchPractice()
{
    const QStringList watched = practiceWatcher.directories() + practiceWatcher.files();
    if (!watched.isEmpty())
        practiceWatcher.removePaths(watched);
    if (!openedPractice.exists)
        return;
    // The documents folder sees the data root renamed; the data root sees "data.db" replaced.
    practiceWatcher.addPaths({QFileInfo(dataRootPath).absolutePath(), dataRootPath});
}

void MainWindow::checkPracticeIdentity()
{
    if (!openedPractice.exists || replacingPractice)
        return;
    const FileIdentity now = FileIdentity::of(userDbPath);
    if (now == openedPractice) {
        practiceMissingSince.invalidate();
        return;
    }
    // A restore that cannot swap both names in one step leaves no practice at the data root for a
    // moment: it is given a few seconds to finish before this window acts on the change.
    if (!now.exists) {
        if (!practiceMissingSince.isValid())
            practiceMissingSince.start();
        if (practiceMissingSince.elapsed() < practiceMissingGraceMs)
            return;
    }
    practiceReplaced();
}

void MainWindow::practiceReplaced()
{
    replacingPractice = true;
    ClosePractice();
    ReopenPractice();
    replacingPractice = false;
    MessageBox::warn(this, tr("Restore Practice"), tr("The practice was restored from a backup in another window. Log in again."));
}
