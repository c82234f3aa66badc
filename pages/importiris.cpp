/*
 * Lets the user pick an image file and previews it fitted to the view. On confirmation it copies
 * the file into the current client's iris folder under a generated right-eye or left-eye name. The
 * iris page then re-lists only that eye. The chosen path and the decoded preview are kept as
 * fields, so a resize redraws from memory without reading the file again. Every outcome of a
 * confirmation is reported in a message box.
 */
#include "importiris.h"
#include "ui_importiris.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "filestore.h"
#include "irisdialog.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "picturefit.h"

ImportIris::ImportIris(MainWindow *parent) : QWidget(parent), ui(new Ui::ImportIris), mainWindow(parent)
{
    ui->setupUi(this);
    // Right is the default, so confirming without touching the radio buttons files the image as a
    // right-eye photograph.
    ui->RightRadioButton->setChecked(true);
}

ImportIris::~ImportIris()
{
    delete ui;
}

void ImportIris::on_SelectIrisImage_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Iris Image file"), QDir::currentPath(),
                                                      tr("Image files (*.jpg *.png)"));
    // A cancelled dialog gives an empty path; the previous choice and its preview then stay as
    // they were.
    if (path.isEmpty())
        return;
    sourcePath = path;
    LoadSelectedIris();
}

void ImportIris::LoadSelectedIris()
{
    previewImage = PictureFit::load(sourcePath);
    PictureFit::show(ui->ImportIrisImageView, previewImage);
}

void ImportIris::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PictureFit::show(ui->ImportIrisImageView, previewImage);
}

// The boxes have no parent: they stand on their own, application-modal, with a single Close.
void ImportIris::on_ConfirmIrisImage_clicked()
{
    // Checked again at confirm time, because the file may have gone since it was picked; a path
    // that was never picked is empty and fails here too.
    if (sourcePath.isEmpty() || !QFileInfo(sourcePath).isFile()) {
        MessageBox::show(nullptr, QMessageBox::Warning, tr("Import Image"), tr("Iris image not exists."),
                         QMessageBox::Close);
        return;
    }

    const QDateTime now = QDateTime::currentDateTime();
    const bool rightEye = ui->RightRadioButton->isChecked();
    const QString name = FileStore::irisFileName(rightEye, now);
    const QString folder = FileStore::irisFolderPath(mainWindow->dataRootPath, mainWindow->selectedClientId);
    // The folder is created only for a client id above zero; with no client, the copy below is
    // refused and reported as a failed import.
    if (mainWindow->selectedClientId > 0 && !QFileInfo::exists(folder))
        QDir().mkpath(folder);

    const QString target = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(target)) {
        MessageBox::show(nullptr, QMessageBox::Warning, tr("Import Image Error"),
                         tr("File %1 is already existed.").arg(name), QMessageBox::Close);
        return;
    }

    // Copied through a temporary name and published only when complete; an existing photograph
    // is never replaced, not even by a second import racing this one.
    if (mainWindow->selectedClientId <= 0 || !FileStore::copyToNewFile(sourcePath, target)) {
        MessageBox::show(nullptr, QMessageBox::Warning, tr("Import Image Error"),
                         tr("Import file %1 was failed.").arg(name), QMessageBox::Close);
        return;
    }
    // Only the strip of the eye the image was filed under is re-listed.
    if (ui->RightRadioButton->isChecked())
        mainWindow->irisDialog->PopulateRightIris();
    else
        mainWindow->irisDialog->PopulateLeftIris();
    MessageBox::show(nullptr, QMessageBox::Information, tr("Import Image"), tr("File %1 was imported successfully.").arg(name),
                         QMessageBox::Close);
}
