/*
 * Shows the chosen client iris photograph beside reference iris pictures from the program's
 * resources, together with the description of a symptom entry. The combo picks one of three
 * symptom tables held by the main window; its item data 1, 2 and 3 map to them through
 * currentTable. The list offers the table's entries, and Previous and Next step through an entry's
 * picture names. Images are decoded once into clientImage and sampleImage, then refitted to their
 * labels on every resize.
 */
#include "irissample.h"
#include "ui_irissample.h"

#include <QFileInfo>
#include <QListWidgetItem>

#include "mainwindow.h"
#include "picturefit.h"
#include "symptomstruct.h"
#include "touchscroll.h"

namespace {

// Fitted to the label's whole size, as the reference pictures have always been shown.
void fitInto(QLabel *label, const QImage &image)
{
    // A null result clears the label.
    const QImage scaled = PictureFit::fitted(image, label->size());
    label->setPixmap(scaled.isNull() ? QPixmap() : QPixmap::fromImage(scaled));
}

} // namespace

IrisSample::IrisSample(MainWindow *parent) : QWidget(parent), ui(new Ui::IrisSample), window(parent)
{
    ui->setupUi(this);
    // Runs before resourcePrefix is set; it touches only the client fields.
    ResetAll();

    TouchScroll::setUp(ui->SampleTypeCombo);
    TouchScroll::setUp(ui->SamplelistWidget, QScroller::LeftMouseButtonGesture);

    // Sample picture names are resolved under this prefix: a picture named x.jpg is read from
    // :/Iris/x.jpg.
    resourcePrefix = QStringLiteral(":/Iris");
}

IrisSample::~IrisSample()
{
    delete ui;
}

void IrisSample::ResetAll()
{
    clientIrisPath.clear();
    clientImage = QImage();
}

void IrisSample::init()
{
    // The right eye is shown first, from the path the main window holds.
    showClientEye(window->rightIrisImagePath);
    drawSampleIris();
}

void IrisSample::showClientEye(const QString &path)
{
    clientIrisPath = path;
    // A path that is not an existing file clears the name label; drawClientIris still runs and
    // leaves an empty view.
    if (QFileInfo(clientIrisPath).isFile())
        ui->LeftRightIris->setText(QFileInfo(clientIrisPath).fileName());
    else
        ui->LeftRightIris->clear();
    drawClientIris();
}

void IrisSample::on_IrisRight_clicked()
{
    showClientEye(window->rightIrisImagePath);
}

void IrisSample::on_IrisLeft_clicked()
{
    showClientEye(window->leftIrisImagePath);
}

// ---------------------------------------------------------------------------------------------
// Tables and entries

void IrisSample::initSymptom()
{
    QComboBox *combo = ui->SampleTypeCombo;
    combo->clear();
    // The item data 1, 2 and 3 are the values currentTable maps back to these three tables.
    combo->addItem(window->goodSymptoms.type, 1);
    combo->addItem(window->sixSymptoms.type, 2);
    combo->addItem(window->twelveSymptoms.type, 3);
    // Adding the first item made it current, which has listed the healthy-iris table already;
    // the listing is done once more as the first start of the page expects it.
    combo->setCurrentIndex(0);

    // The list is rebuilt with only the first healthy entry, its row stored as UserRole 0 so that
    // a click reads it back.
    pictures.clear();
    ui->SamplelistWidget->clear();
    const symptomTableStruct &good = window->goodSymptoms;
    if (!good.symptoms.isEmpty()) {
        auto *item = new QListWidgetItem(good.symptoms.constFirst().symptom);
        item->setData(Qt::UserRole, 0);
        ui->SamplelistWidget->addItem(item);
        showEntry(good, 0);
    }
    // The entry stays displayed, but no row is left selected.
    ui->SamplelistWidget->clearSelection();
}

const symptomTableStruct *IrisSample::currentTable() const
{
    switch (sampleType) {
    case 1:
        return &window->goodSymptoms;
    case 2:
        return &window->sixSymptoms;
    case 3:
        return &window->twelveSymptoms;
    default:
        return nullptr;
    }
}

void IrisSample::showEntry(const symptomTableStruct &table, int index)
{
    // An index outside the table is ignored, and the previous entry stays displayed.
    if (index < 0 || index >= table.symptoms.size())
        return;
    const symptomStruct &entry = table.symptoms.at(index);
    // Descriptions are knowledge-base text, shown as text and never as mark-up.
    ui->SampleDiscription->setPlainText(entry.description);
    pictures = entry.images;
    // An entry without pictures leaves pictures empty, so Previous and Next do nothing, while the
    // sample view keeps the last picture drawn.
    if (!pictures.isEmpty())
        showPicture(0);
}

void IrisSample::showPicture(int index)
{
    pictureIndex = index;
    samplePath = resourcePrefix + QLatin1Char('/') + pictures.at(pictureIndex);
    drawSampleIris();
}

void IrisSample::on_SampleTypeCombo_currentIndexChanged(int index)
{
    // The combo reports -1 when it is cleared; ignoring it keeps the emptying in initSymptom from
    // listing anything.
    if (index < 0)
        return;
    sampleType = ui->SampleTypeCombo->itemData(index).toInt();
    pictures.clear();
    ui->SamplelistWidget->clear();
    const symptomTableStruct *table = currentTable();
    if (!table || table->symptoms.isEmpty())
        return;
    // The healthy-iris table holds one entry; only that one is offered.
    const int count = sampleType == 1 ? 1 : int(table->symptoms.size());
    for (int row = 0; row < count; ++row) {
        auto *item = new QListWidgetItem(table->symptoms.at(row).symptom);
        item->setData(Qt::UserRole, row);
        ui->SamplelistWidget->addItem(item);
    }
    showEntry(*table, 0);
    ui->SamplelistWidget->clearSelection();
}

void IrisSample::on_SamplelistWidget_itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The entry is taken from the row stored in the item, not from the item's position in the
    // list.
    entryIndex = item->data(Qt::UserRole).toInt();
    if (const symptomTableStruct *table = currentTable())
        showEntry(*table, entryIndex);
}

void IrisSample::on_PreviousSample_clicked()
{
    // At the first picture, Previous does nothing.
    if (pictures.isEmpty() || pictureIndex == 0)
        return;
    showPicture(qMax(0, pictureIndex - 1));
}

void IrisSample::on_NextSample_clicked()
{
    // With three pictures, Next stops at index 2, one less than the size.
    if (pictures.isEmpty() || pictureIndex >= pictures.size() - 1)
        return;
    showPicture(qMin(int(pictures.size()) - 1, pictureIndex + 1));
}

// ---------------------------------------------------------------------------------------------
// Drawing

void IrisSample::drawClientIris()
{
    clientImage = PictureFit::load(clientIrisPath);
    fitInto(ui->IrisView, clientImage);
}

void IrisSample::drawSampleIris()
{
    sampleImage = PictureFit::load(samplePath);
    fitInto(ui->SampleView, sampleImage);
}

void IrisSample::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Refits from the kept images without rereading any file.
    fitInto(ui->IrisView, clientImage);
    fitInto(ui->SampleView, sampleImage);
}
