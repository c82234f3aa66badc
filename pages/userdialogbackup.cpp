// The administrator's backup buttons: the whole practice into one zip, and back from one. The
// page only asks and tells; writing, checking, unpacking and swapping are done by store/.
#include "userdialog.h"
#include "ui_userdialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

#include "filestore.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "practicearchivereader.h"
#include "practicearchivewriter.h"
#include "practicerestore.h"

namespace {

// A fixed pattern to the minute, independent of locale, for the restore question.
QString shownTime(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A window-modal progress dialog in thousandths, shown only when the run takes a moment.
std::unique_ptr<QProgressDialog> progressDialog(QWidget *parent, const char *objectName, const QString &title,
                                                const QString &label)
{
    // The range 0–1000 matches the thousandths that following computes.
    auto dialog = std::make_unique<QProgressDialog>(label, UserDialog::tr("Cancel"), 0, 1000, parent);
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(400);
    // Reaching 1000 neither hides nor resets the dialog; it closes when its unique_ptr goes out of
    // scope.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumWidth(480);
    dialog->setValue(0);
    return dialog;
}

// Feeds a run's progress to the dialog; a modal dialog's setValue also handles the Cancel click.
PracticeArchive::Progress following(QProgressDialog *dialog)
{
    return [dialog](qint64 done, qint64 total) {
        // The multiplication is done in qint64, so large byte counts do not overflow: 3 of 8 gives
        // 3000 / 8 = 375. A zero total shows 0.
        const int value = total > 0 ? int(done * 1000 / total) : 0;
        // setValue is called only on a change, since on a modal dialog each call also processes
        // events.
        if (value != dialog->value())
            dialog->setValue(value);
        // Returning false asks the running writer or reader to stop.
        return !dialog->wasCanceled();
    };
}

} // namespace

void UserDialog::on_BackupPractice_clicked()
{
    // The suggested name is time-stamped, so backups in the documents folder do not collide.
    const QString suggested = mainWindow->documentsPath + QStringLiteral("/practice-")
                              + FileStore::timeStamp(QDateTime::currentDateTime()) + QStringLiteral(".zip");
    QFileDialog dialog(this, tr("Back Up Practice"), mainWindow->documentsPath, tr("Zip archives (*.zip)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.selectFile(suggested);
    // Cancelling, or accepting with no file, writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();

    PracticeArchiveWriter writer(mainWindow->dataRootPath);
    bool written = false;
    {
        // The dialog lives only inside this block, so it is gone before any message box opens.
        const auto progress = progressDialog(this, "BackupPracticeProgress", tr("Back Up Practice"),
                                             tr("Writing the practice into \"%1\"…").arg(QFileInfo(path).fileName()));
        writer.setProgress(following(progress.get()));
        written = writer.write(path);
    }
    // The message gives the client count in plural form and the archive's size as it is now on
    // disk.
    if (written) {
        MessageBox::inform(this, tr("Back Up Practice"),
                           tr("The practice was backed up to \"%1\": %n client(s), %2.", "", writer.clientCount())
                               .arg(path, QLocale().formattedDataSize(QFileInfo(path).size())));
    } else if (!writer.wasCancelled()) {
        // A cancelled backup is not an error and gets no message.
        MessageBox::warn(this, tr("Back Up Practice"),
                         tr("The practice could not be backed up: %1\n\nNo archive was written; the practice is unchanged.")
                             .arg(writer.errorString()));
    }
}

void UserDialog::on_RestorePractice_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Restore Practice"), mainWindow->documentsPath,
                                                      tr("Zip archives (*.zip)"));
    if (path.isEmpty())
        return;
    PracticeArchiveReader reader(path);
    // The archive is checked before the question, so a broken one is refused without asking.
    if (!reader.inspect()) {
        MessageBox::warn(this, tr("Restore Practice"),
                         tr("\"%1\" cannot be restored: %2.\n\nNothing was changed.").arg(path, reader.errorString()));
        return;
    }

    // Replacing a practice is never what a stray Return key should do: No is the default.
    if (!MessageBox::askYesNo(this, tr("Restore Practice"),
                              tr("Restore the practice from the archive of %1 with %n client(s)?\n\nThe current practice "
                                 "folder is not deleted: it is kept beside the restored one under a new name. Everyone is "
                                 "logged out.",
                                 "", reader.clientCount())
                                  .arg(shownTime(reader.created())),
                              QMessageBox::No))
        return;

    // The restore works on the data root, the same folder the backup writes from.
    PracticeRestore restore(mainWindow->dataRootPath);
    bool unpacked = false;
    {
        const auto progress = progressDialog(this, "RestorePracticeProgress", tr("Restore Practice"),
                                             tr("Unpacking \"%1\"…").arg(QFileInfo(path).fileName()));
        // Progress follows the reader, since reading the archive drives the unpacking.
        reader.setProgress(following(progress.get()));
        unpacked = restore.unpack(reader);
    }
    // When unpacking fails the current practice is untouched; a cancel is silent.
    if (!unpacked) {
        if (!restore.wasCancelled())
            MessageBox::warn(this, tr("Restore Practice"),
                             tr("\"%1\" cannot be restored: %2.\n\nNothing was changed.").arg(path, restore.errorString()));
        return;
    }

    // The practice is closed for the commit and reopened afterwards whether or not the commit
    // succeeded. On failure, discard runs before the reopen.
    mainWindow->ClosePractice();
    const bool committed = restore.commit();
    if (!committed)
        restore.discard();
    mainWindow->ReopenPractice();
    if (!committed) {
        MessageBox::warn(mainWindow, tr("Restore Practice"),
                         tr("The practice could not be restored: %1.\n\nThe current practice is unchanged.")
                             .arg(restore.errorString()));
        return;
    }
    // The message gives asidePath, so the user can find the previous practice folder.
    MessageBox::inform(mainWindow, tr("Restore Practice"),
                       tr("The practice was restored from \"%1\" with %n client(s). The previous practice folder is "
                          "kept as \"%2\". Please log in.",
                          "", reader.clientCount())
                           .arg(path, restore.asidePath()));
}
