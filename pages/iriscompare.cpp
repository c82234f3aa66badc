/*
 * Shows a reference iris photograph beside a second photograph of the same eye, chosen from a
 * thumbnail strip, for the client set by SetAll. The per-eye reference paths are read here but
 * never written. The chosen comparison is remembered per eye in rightComparedPath and
 * leftComparedPath, so switching eyes and back restores it. The strip is filled through the iris
 * page's ThumbnailCache, and that cache's ready signal delivers the icons. Decoded images are
 * kept, so a resize refits them without rereading files.
 */
#include "iriscompare.h"
#include "ui_iriscompare.h"

#include <QFileInfo>
#include <QListWidgetItem>
#include <QMessageBox>

#include "filestore.h"
#include "irisdialog.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "picturefit.h"
#include "thumbnailcache.h"
#include "thumbnailstrip.h"

IrisCompare::IrisCompare(MainWindow *parent) : QWidget(parent), ui(new Ui::IrisCompare), mainWindow(parent)
{
    ui->setupUi(this);
    showingRight = true;
    rightComparedPath.clear();
    leftComparedPath.clear();
    ThumbnailStrip::setUp(ui->IrisComparelistWidget);
    // The iris page's thumbnails serve here too: the same photographs are never decoded twice.
    if (mainWindow->irisDialog)
        connect(mainWindow->irisDialog->thumbnails, &ThumbnailCache::ready, this, &IrisCompare::thumbnailReady);
}

IrisCompare::~IrisCompare()
{
    delete ui;
}

void IrisCompare::SetAll(int id)
{
    // Ids of zero or below are ignored, and the previous client stays on show.
    if (id <= 0)
        return;
    clientId = id;
    irisFolder = FileStore::irisFolderPath(mainWindow->dataRootPath, clientId);
    // With no iris folder the page is left as it was, even though clientId and irisFolder already
    // point at the new client.
    if (!QFileInfo(irisFolder).isDir())
        return;
    referenceImage = QImage();
    comparedImage = QImage();
    ui->CompareIrisFilename->clear();
    ui->CompareIrisForFilename->clear();
    ui->CompareForIrisView->setPixmap(QPixmap());
    // The previous client's comparison choices are dropped for both eyes, so a later switch of eye
    // starts with an empty comparison.
    rightComparedPath.clear();
    leftComparedPath.clear();
    comparedPath.clear();
    // The page always reopens on the right eye; showingRight is set to match only after the strip
    // and the view are loaded.
    referencePath = rightReferencePath;
    PopulateRightIris();
    LoadCompareView();
    showingRight = true;
}

void IrisCompare::PopulateRightIris()
{
    populate(true);
}

void IrisCompare::PopulateLeftIris()
{
    populate(false);
}

void IrisCompare::populate(bool rightEye)
{
    // Without a client folder, the strip keeps whatever it listed before.
    if (irisFolder.isEmpty() || !QFileInfo(irisFolder).isDir())
        return;
    ThumbnailStrip::fill(ui->IrisComparelistWidget, QFileInfo(irisFolder).absoluteFilePath(),
                         FileStore::listIrisFiles(irisFolder, rightEye), mainWindow->irisDialog->thumbnails);
}

void IrisCompare::LoadCompareView()
{
    ui->CompareIrisFilename->clear();
    // A missing reference gives a null image and a warning: the view is cleared and the file name
    // stays empty.
    if (QFileInfo(referencePath).isFile()) {
        referenceImage = PictureFit::load(referencePath);
    } else {
        referenceImage = QImage();
        MessageBox::warn(this, tr("No Client Iris Image"), tr("Please select a iris image for comparing!"));
    }
    PictureFit::show(ui->CompareIrisView, referenceImage);
    if (!referenceImage.isNull())
        ui->CompareIrisFilename->setText(QFileInfo(referencePath).fileName());
}

void IrisCompare::LoadCompareForView()
{
    // An empty or unreadable path gives a null image, so the view clears while the name label
    // keeps whatever it already had.
    comparedImage = PictureFit::load(comparedPath);
    PictureFit::show(ui->CompareForIrisView, comparedImage);
    if (!comparedImage.isNull())
        ui->CompareIrisForFilename->setText(QFileInfo(comparedPath).fileName());
}

void IrisCompare::switchEye(bool rightEye)
{
    // Images and labels are cleared first, so an eye with no reference or no comparison shows
    // empty views instead of the other eye's pictures.
    referencePath = rightEye ? rightReferencePath : leftReferencePath;
    referenceImage = QImage();
    comparedImage = QImage();
    ui->CompareIrisFilename->clear();
    ui->CompareIrisForFilename->clear();
    comparedPath = rightEye ? rightComparedPath : leftComparedPath;
    showingRight = rightEye;
    populate(rightEye);
    LoadCompareView();
    LoadCompareForView();
}

void IrisCompare::on_CompareRightIris_clicked()
{
    switchEye(true);
}

void IrisCompare::on_CompareLeftIris_clicked()
{
    switchEye(false);
}

void IrisCompare::on_IrisComparelistWidget_itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    comparedPath = ThumbnailStrip::pathOf(item);
    ui->CompareIrisForFilename->setText(item->text());
    // The choice is stored under the eye now shown, so switchEye can bring it back.
    if (showingRight)
        rightComparedPath = comparedPath;
    else
        leftComparedPath = comparedPath;
    LoadCompareForView();
}

void IrisCompare::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PictureFit::show(ui->CompareIrisView, referenceImage);
    PictureFit::show(ui->CompareForIrisView, comparedImage);
}

void IrisCompare::thumbnailReady(const QString &path, const QIcon &icon)
{
    // The cache is shared with the iris page, so every ready thumbnail is offered to this strip,
    // including those queued for the iris page.
    ThumbnailStrip::apply(ui->IrisComparelistWidget, path, icon);
}
