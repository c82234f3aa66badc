/*
 * Runs the iris page for the current client: a right and a left column, each with a thumbnail
 * strip of that eye's photographs, a large view and a file name. Eye bundles references to one
 * column's fields and widgets, so populate, loadPicture, showPicture, choose and itemClicked are
 * written once and applied through right() or left(). The main window's clientChanged signal
 * drives SetAll, which lists both strips. Choosing a thumbnail stores its path, reports it through
 * selectIrisImage and loads the large view; a click on a large view starts a camera capture, whose
 * result selectLast appends. Thumbnails are decoded by a ThumbnailCache owned here and shared with
 * the comparison page.
 */
#include "irisdialog.h"
#include "ui_irisdialog.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidgetItem>

#include "captureview.h"
#include "filestore.h"
#include "mainwindow.h"
#include "picturefit.h"
#include "thumbnailcache.h"
#include "thumbnailstrip.h"

// One column of the page, so that every step is written once for both eyes.
struct IrisDialog::Eye
{
    bool isRight;
    // image, path and current are references bound to the dialog's own members, so writing through
    // an Eye changes the dialog itself; an Eye must not outlive the dialog.
    QImage &image;
    QString &path;
    const QImage &placeholder;
    QLabel *view;
    QLabel *fileName;
    QListWidget *strip;
    // A reference to the pointer itself: assigning eye.current updates currentRightItem or
    // currentLeftItem.
    QListWidgetItem *&current;
};

IrisDialog::Eye IrisDialog::right()
{
    return {true,
            rightImage,
            rightImagePath,
            rightPlaceholder,
            ui->RightIrisView,
            ui->RightIrisFilename,
            ui->RightIrisList,
            currentRightItem};
}

IrisDialog::Eye IrisDialog::left()
{
    return {false,
            leftImage,
            leftImagePath,
            leftPlaceholder,
            ui->LeftIrisView,
            ui->LeftIrisFilename,
            ui->LeftIrisList,
            currentLeftItem};
}

// The thumbnail cache is created with a 100 by 80 size and parented to this page.
IrisDialog::IrisDialog(MainWindow *parent)
    : QWidget(parent), ui(new Ui::IrisDialog), mainWindow(parent), thumbnails(new ThumbnailCache(QSize(100, 80), this))
{
    ui->setupUi(this);

    connect(ui->RightIrisView, &ClickableLabel::Mouse_Clicked, this, &IrisDialog::RightIrisViewMouse_Clicked);
    connect(ui->LeftIrisView, &ClickableLabel::Mouse_Clicked, this, &IrisDialog::LeftIrisViewMouse_Clicked);
    connect(thumbnails, &ThumbnailCache::ready, this, &IrisDialog::thumbnailReady);
    // A newly chosen client's photographs are listed at once.
    connect(parent, &MainWindow::clientChanged, this, &IrisDialog::SetAll);

    ThumbnailStrip::setUp(ui->RightIrisList);
    ThumbnailStrip::setUp(ui->LeftIrisList);

    // Loaded from Qt resources; a placeholder that fails to load stays null, and showPicture then
    // shows an empty view.
    rightPlaceholder.load(QStringLiteral(":/logo/rightIris.png"));
    leftPlaceholder.load(QStringLiteral(":/logo/leftIris.png"));

    // The views are laid out when the page is first shown, without the page itself changing size.
    ui->RightIrisView->installEventFilter(this);
    ui->LeftIrisView->installEventFilter(this);

    ui->RightIrisView->setToolTip(largeToolTip(tr("Click to take right iris image")));
    ui->LeftIrisView->setToolTip(largeToolTip(tr("Click to take left iris image")));

    // Runs last, after the widgets are set up and the placeholders loaded, because it draws into
    // the views.
    ResetAll();
}

IrisDialog::~IrisDialog()
{
    delete ui;
}

QString IrisDialog::largeToolTip(const QString &text)
{
    return QStringLiteral("<table background-color=Qt::white><tbody><tr valign=middle align=center>"
                          "<td valign=middle align=center><b><span style=\"font-size:x-large;\">")
           + text + QStringLiteral("</span></b></td></tr></tbody></table>");
}

void IrisDialog::SetAll(int id)
{
    // Non-positive ids are ignored. A client without an iris folder keeps the old strips, although
    // clientId and irisFolder are already updated.
    if (id <= 0)
        return;
    clientId = id;
    irisFolder = FileStore::irisFolderPath(mainWindow->dataRootPath, clientId);
    if (!QFileInfo(irisFolder).isDir())
        return;
    PopulateRightIris();
    PopulateLeftIris();
}

void IrisDialog::ResetAll()
{
    // With clientId at -1 and irisFolder empty, populate does nothing until SetAll is called.
    clientId = -1;
    irisFolder.clear();
    rightImagePath.clear();
    leftImagePath.clear();
    ui->RightIrisList->clear();
    ui->LeftIrisList->clear();
    ui->RightIrisFilename->clear();
    ui->LeftIrisFilename->clear();
    rightImage = QImage();
    leftImage = QImage();
    // Both paths are now empty, so loading gives null images and the views fall back to the
    // placeholders.
    LoadLeftIrisPic();
    LoadRightIrisPic();
    // The strips were cleared above, which deletes their items, so these pointers must be dropped.
    currentRightItem = nullptr;
    currentLeftItem = nullptr;
    // The previous client's queued thumbnails are of no use to anybody now.
    thumbnails->cancelPending();
}

void IrisDialog::PopulateRightIris()
{
    populate(right());
}

void IrisDialog::PopulateLeftIris()
{
    populate(left());
}

void IrisDialog::populate(const Eye &eye)
{
    if (irisFolder.isEmpty() || !QFileInfo(irisFolder).isDir())
        return;
    const QStringList names = FileStore::listIrisFiles(irisFolder, eye.isRight);
    // The eye's choice is dropped before the strip is refilled, because the item it points to is
    // replaced.
    eye.current = nullptr;
    eye.fileName->clear();
    eye.path.clear();
    eye.image = QImage();
    ThumbnailStrip::fill(eye.strip, QFileInfo(irisFolder).absoluteFilePath(), names, thumbnails);
}

void IrisDialog::LoadRightIrisPic()
{
    loadPicture(right());
}

void IrisDialog::LoadLeftIrisPic()
{
    loadPicture(left());
}

void IrisDialog::loadPicture(const Eye &eye)
{
    // A photograph that cannot be read (empty, cut short, not a picture, or claiming a size
    // beyond the image reader's limit) leaves a null image: the view shows the placeholder.
    eye.image = PictureFit::load(eye.path);
    showPicture(eye);
}

void IrisDialog::showPicture(const Eye &eye)
{
    if (eye.image.isNull()) {
        // The placeholder is scaled to the view's height used as a width: a view 240 pixels high
        // gets a placeholder 240 pixels wide, with its height following the aspect ratio.
        const int side = eye.view->height();
        eye.view->setPixmap(eye.placeholder.isNull() || side <= 0
                                ? QPixmap()
                                : QPixmap::fromImage(eye.placeholder.scaledToWidth(side, Qt::SmoothTransformation)));
        return;
    }
    PictureFit::show(eye.view, eye.image);
}

bool IrisDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts only to resizes of the two views and never consumes an event; the base class decides
    // the result.
    if (event->type() == QEvent::Resize) {
        if (watched == ui->RightIrisView)
            showPicture(right());
        else if (watched == ui->LeftIrisView)
            showPicture(left());
    }
    return QWidget::eventFilter(watched, event);
}

void IrisDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showPicture(right());
    showPicture(left());
}

// ---------------------------------------------------------------------------------------------
// Capture

void IrisDialog::startCapture(bool rightEye)
{
    // Without a connected camera, the click does nothing.
    if (!mainWindow->cameraConnected)
        return;
    mainWindow->ShowCaptureView(true, rightEye ? tr("Capture Right Iris") : tr("Capture Left Iris"));
    // The subject is set to 0 for right and 1 for left before capture is enabled.
    mainWindow->captureSubject = rightEye ? 0 : 1;
    mainWindow->captureView->EnableCapture(true);
}

void IrisDialog::RightIrisViewMouse_Clicked()
{
    startCapture(true);
}

void IrisDialog::LeftIrisViewMouse_Clicked()
{
    startCapture(false);
}

void IrisDialog::SwitchToRightImageCapture()
{
    startCapture(true);
}

void IrisDialog::SelectLastRightIrisImage(QString path)
{
    selectLast(right(), path);
}

void IrisDialog::SelectLastLeftIrisImage(QString path)
{
    selectLast(left(), path);
}

void IrisDialog::selectLast(const Eye &eye, const QString &path)
{
    // No re-listing: the new photograph's time stamp is the newest, so the end is its place.
    QListWidgetItem *item = ThumbnailStrip::append(eye.strip, path, thumbnails);
    // The new item is made current, selected and scrolled into view, then chosen as if clicked,
    // which also reports it to the main window.
    eye.strip->setCurrentItem(item);
    item->setSelected(true);
    eye.strip->scrollToItem(item);
    choose(eye, item);
}

// ---------------------------------------------------------------------------------------------
// Choosing a photograph

void IrisDialog::on_RightIrisList_itemClicked(QListWidgetItem *item)
{
    itemClicked(right(), item);
}

void IrisDialog::on_LeftIrisList_itemClicked(QListWidgetItem *item)
{
    itemClicked(left(), item);
}

void IrisDialog::itemClicked(const Eye &eye, QListWidgetItem *item)
{
    if (!item)
        return;
    if (item == eye.current) {
        // A second click on the current thumbnail lets the photograph go; the other eye, when it
        // has one, becomes the current eye.
        eye.current = nullptr;
        eye.strip->clearSelection();
        eye.strip->clearFocus();
        eye.fileName->clear();
        eye.path.clear();
        eye.image = QImage();
        mainWindow->selectIrisImage(eye.isRight, QString());
        // The path is now empty, so loading gives a null image and the placeholder shows.
        loadPicture(eye);
        return;
    }
    choose(eye, item);
}

void IrisDialog::choose(const Eye &eye, QListWidgetItem *item)
{
    // Remembering the item lets itemClicked recognise a second click on it.
    eye.current = item;
    eye.path = ThumbnailStrip::pathOf(item);
    eye.fileName->setText(item->text());
    mainWindow->selectIrisImage(eye.isRight, eye.path);
    loadPicture(eye);
}

void IrisDialog::thumbnailReady(const QString &path, const QIcon &icon)
{
    // One cache serves both eyes, so each icon is offered to both strips and its path decides
    // which item takes it.
    ThumbnailStrip::apply(ui->RightIrisList, path, icon);
    ThumbnailStrip::apply(ui->LeftIrisList, path, icon);
}
