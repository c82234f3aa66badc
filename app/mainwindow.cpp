#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QStandardPaths>

#include "analysisiris.h"
#include "appsettings.h"
#include "captureview.h"
#include "clientdialog.h"
#include "dbmanager.h"
#include "filestore.h"
#include "importiris.h"
#include "messagebox.h"
#include "iriscompare.h"
#include "irisdialog.h"
#include "irissample.h"
#include "reportdialog.h"
#include "reportlanguage.h"
#include "touchscroll.h"
#include "userdialog.h"

namespace {

const char *const dataRootName = "OculoraIridologySuitQ";

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    upscaleFactors = {2.0f, 3.0f, 3.15f, 4.5f, 5.625f};

    // The translator must be in place before the form sets its texts.
    updatelanguage();
    // The window took its locale when its base was built, before the language was read; every
    // widget below inherits it (the client page's calendar names months through it).
    setLocale(QLocale());
    ui->setupUi(this);

    // Raised well above Qt's default so that the largest enlarged captures (about 16 000 pixels
    // a side) load, but not lifted: a damaged or hostile file claiming 40 000 × 40 000 pixels is
    // refused instead of asking for gigabytes and taking the program down.
    QImageReader::setAllocationLimit(1024);

    connect(&usb, &QUsb::deviceInserted, this, &MainWindow::onDevInserted);
    connect(&usb, &QUsb::deviceRemoved, this, &MainWindow::onDevRemoved);
    connect(&deviceTimer, &QTimer::timeout, this, &MainWindow::checkDeviceList);
    // A video input that appears or vanishes is looked at at once, not only on the timer's ticks.
    mediaDevices = new QMediaDevices(this);
    connect(mediaDevices, &QMediaDevices::videoInputsChanged, this, &MainWindow::checkDeviceList);

    documentsPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    userDialog = new UserDialog(this);
    clientDialog = new ClientDialog(this);
    irisDialog = new IrisDialog(this);
    analysisIris = new AnalysisIris(this);
    reportDialog = new ReportDialog(this);
    irisSample = new IrisSample(this);
    importIris = new ImportIris(this);
    irisCompare = new IrisCompare(this);
    captureView = new CaptureView(this);
    ShowCaptureView(false, QString());

    for (QWidget *page : {static_cast<QWidget *>(userDialog), static_cast<QWidget *>(clientDialog),
                          static_cast<QWidget *>(irisDialog), static_cast<QWidget *>(analysisIris),
                          static_cast<QWidget *>(reportDialog), static_cast<QWidget *>(irisSample),
                          static_cast<QWidget *>(importIris), static_cast<QWidget *>(irisCompare)})
        ui->stackedWidget->addWidget(page);

    ui->UserCombo->lineEdit()->setPlaceholderText(tr("User Name"));
    ui->PasswordlineEdit->setPlaceholderText(tr("Password"));
    ui->ClientCombo->lineEdit()->setPlaceholderText(tr("Client Name"));
    ui->DeviceNamelineEdit->setPlaceholderText(tr("Device Name"));

    defaultLogoResource = QStringLiteral(":/logo/VelumoLogo.png");
    welcomePictureResource = QStringLiteral(":/logo/Brisko.png");
    if (welcomeImage.load(welcomePictureResource))
        ui->WelcomeMessage->setPixmap(QPixmap::fromImage(welcomeImage));
    femalePictureResource = QStringLiteral(":/client/female.png");
    malePictureResource = QStringLiteral(":/client/male.png");

    for (QComboBox *combo : {ui->UserCombo, ui->ClientCombo, ui->SelectResolutionCombo})
        TouchScroll::setUp(combo);

    connect(captureView, &CaptureView::captureimage, this, &MainWindow::takeImage);
    connect(captureView, &CaptureView::hideCapture, this, &MainWindow::hideCaptureView);
    connect(captureView, &CaptureView::brightnessChanged, this, &MainWindow::cameraBrightness);

    createDataStore();

    // The logged-out context itself is entered by InitLogout, which opening the practice runs.
    captureSubject = 0;
    ui->SwitchToIrisSample->hide();

    dbManager = new DbManager();
    openPractice();
    connect(&snapshotScheduler, &SnapshotScheduler::snapshotFailed, this, &MainWindow::dailySnapshotFailed);

    ui->DeviceNamelineEdit->clear();
    ui->DeviceNamelineEdit->setEnabled(false);
    ui->SelectResolutionCombo->clear();
    ui->SelectResolutionCombo->setEnabled(false);
    knownVideoInputs.clear();
    checkDeviceList();
}

MainWindow::~MainWindow()
{
    // A snapshot under way finishes before the database it copies is closed.
    snapshotScheduler.stop();
    delete ui;
    delete camera;
    delete dbManager;
}

void MainWindow::createDataStore()
{
    // Created with missing parents: an account without a documents folder would otherwise have
    // no data root at all, and every login would then fail without a word.
    dataRootPath = documentsPath + QLatin1Char('/') + QLatin1String(dataRootName);
    QDir().mkpath(dataRootPath);

    userDbPath = dataRootPath + QStringLiteral("/data.db");
    dataFolderPath = dataRootPath + QStringLiteral("/data");
    systemDbPath = dataFolderPath + QStringLiteral("/system.db");
    QDir().mkpath(dataFolderPath);

    // Shared files are copied only when missing: a practice's own copies are never overwritten.
    auto copyIfMissing = [](const QString &resource, const QString &target) {
        if (QFile::exists(target) || !QFile::exists(resource))
            return;
        if (FileStore::copyToNewFile(resource, target)) {
            // Resource files are read-only; the practice's copy must be its own to replace.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    };
    copyIfMissing(QStringLiteral(":/data/system.db"), systemDbPath);
    copyIfMissing(QStringLiteral(":/logo/VelumoLogo.png"), dataFolderPath + QStringLiteral("/VelumoLogo.png"));
    copyIfMissing(QStringLiteral(":/client/male.png"), dataFolderPath + QStringLiteral("/male.png"));
    copyIfMissing(QStringLiteral(":/client/female.png"), dataFolderPath + QStringLiteral("/female.png"));
}

QString MainWindow::clientFolderPath(int clientid) const
{
    return FileStore::clientFolderPath(dataRootPath, clientid);
}

void MainWindow::selectIrisImage(bool rightEye, const QString &path)
{
    QString &ownPath = rightEye ? rightIrisImagePath : leftIrisImagePath;
    const QString &otherPath = rightEye ? leftIrisImagePath : rightIrisImagePath;
    bool &ownSelected = rightEye ? rightIrisSelected : leftIrisSelected;
    bool &otherSelected = rightEye ? leftIrisSelected : rightIrisSelected;
    ownPath = path;
    if (!path.isEmpty()) {
        ownSelected = true;
        otherSelected = false;
        return;
    }
    ownSelected = false;
    if (!otherPath.isEmpty())
        otherSelected = true;
}

void MainWindow::setClientPageClient(int clientid)
{
    selectedClientId = clientid;
}

// ---------------------------------------------------------------------------------------------
// Language

void MainWindow::updatelanguage()
{
    // Reports may be written in any language of the knowledge base; an unknown key (a settings
    // file edited by hand, a language a newer version knew) writes them as the interface speaks.
    const QString report = AppSettings::value(QStringLiteral("Language/report")).toString();
    reportLanguage = ReportLanguage::isKnown(report) ? report : QString();

    languageName = QStringLiteral("English");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    QLocale::setDefault(QLocale::system());
    const int language = AppSettings::value(QStringLiteral("Language/language"), 0).toInt();
    QString file;
    QString qtFile;
    QLocale locale;
    if (language == 1) {
        file = QStringLiteral("/OculoraIridologySuitQ_yue_HK.qm");
        languageName = QStringLiteral("TraditionalChinese");
        locale = QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong);
        qtFile = QStringLiteral("qtbase_zh_TW");
    } else if (language == 2) {
        file = QStringLiteral("/OculoraIridologySuitQ_simp_HK.qm");
        languageName = QStringLiteral("SimplifiedChinese");
        locale = QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
        qtFile = QStringLiteral("qtbase_zh_CN");
    } else {
        return;
    }
    if (translator.load(AppSettings::translationFile(file))) {
        QCoreApplication::installTranslator(&translator);
        // Only with our own translation: a Chinese calendar around English texts would be odd.
        QLocale::setDefault(locale);
        if (qtTranslator.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslator);
    }
}

// ---------------------------------------------------------------------------------------------
// Page switching

void MainWindow::showPage(QWidget *page, Mode::Value mode, bool irisSampleVisible, bool deleteEnabled)
{
    // The client page points selectedClientId at the client it displays, so that its own
    // actions (Update, Delete, Take Photo) act on that client. Every other page works for the
    // client chosen in the top bar: an import, a capture or a report must never be filed under
    // a client the practitioner merely looked at.
    if (ui->stackedWidget->currentWidget() == clientDialog && page != clientDialog)
        selectedClientId = workingClientId();
    ui->SwitchToIrisSample->setVisible(irisSampleVisible);
    ui->SwitchToDelete->setEnabled(deleteEnabled);
    ui->stackedWidget->setCurrentWidget(page);
    currentMode = mode;
}

int MainWindow::workingClientId() const
{
    return selectedClient.clientid >= 0 ? selectedClient.clientid : -1;
}

bool MainWindow::requireClient()
{
    // Leaving the client page brings back the top bar's client; that is the one to check.
    const int client = ui->stackedWidget->currentWidget() == clientDialog ? workingClientId() : selectedClientId;
    if (client >= 0)
        return true;
    MessageBox::warn(this, tr("No Client"), tr("Please select a client first!"));
    return false;
}

void MainWindow::on_SwitchToUser_clicked()
{
    showPage(userDialog, Mode::Users, false, false);
    userDialog->setFocus();
}

void MainWindow::on_SwitchToClient_clicked()
{
    showPage(clientDialog, Mode::Clients, false, false);
    clientDialog->setFocus();
}

void MainWindow::on_SwitchToIris_clicked()
{
    if (!requireClient())
        return;
    showPage(irisDialog, Mode::IrisPictures, true, true);
}

void MainWindow::on_SwitchToReport_clicked()
{
    if (!requireClient())
        return;
    showPage(reportDialog, Mode::Reports, false, false);
}

void MainWindow::on_SwitchToImport_clicked()
{
    if (!requireClient() || currentMode != Mode::IrisPictures)
        return;
    showPage(importIris, Mode::Import, false, false);
}

void MainWindow::on_ImageCompare_clicked()
{
    if (!requireClient() || currentMode != Mode::IrisPictures)
        return;
    if (rightIrisImagePath.isEmpty() && leftIrisImagePath.isEmpty()) {
        MessageBox::warn(this, tr("No Client Iris Image"), tr("Please select client iris images before comparing!"));
        return;
    }
    showPage(irisCompare, Mode::Comparison, false, false);
    irisCompare->rightReferencePath = rightIrisImagePath;
    irisCompare->leftReferencePath = leftIrisImagePath;
    irisCompare->SetAll(selectedClientId);
}

void MainWindow::on_SwitchToAnalysis_clicked()
{
    if (!requireClient() || currentMode != Mode::IrisPictures)
        return;
    if (rightIrisImagePath.isEmpty() && leftIrisImagePath.isEmpty()) {
        MessageBox::warn(this, tr("No Client Iris Image"), tr("Please select client iris images before analysis!"));
        return;
    }
    showPage(analysisIris, Mode::Analysis, false, false);
    analysisIris->ResetAll();
    analysisIris->rightImagePath = rightIrisImagePath;
    analysisIris->leftImagePath = leftIrisImagePath;
    analysisIris->SetAll(selectedClientId);
    analysisIris->ResetAnalysis();
}

void MainWindow::on_SwitchToIrisSample_clicked()
{
    irisSample->init();
    ui->stackedWidget->setCurrentWidget(irisSample);
}

void MainWindow::on_SwitchToDelete_clicked()
{
    if (currentMode != Mode::IrisPictures)
        return;
    QString path;
    if (leftIrisSelected)
        path = leftIrisImagePath;
    if (rightIrisSelected)
        path = rightIrisImagePath;
    if (!leftIrisSelected && !rightIrisSelected)
        return;
    if (path.isEmpty() || !QFile::exists(path))
        return;

    if (!MessageBox::askYesNo(this, tr("Delete image"),
                              MessageBox::withValue(tr("Do you want to delete image "), path, QStringLiteral("?"))))
        return;
    if (!QFile::remove(path))
        return;
    if (leftIrisSelected) {
        leftIrisImagePath.clear();
        irisDialog->PopulateLeftIris();
        irisDialog->LoadLeftIrisPic();
    }
    if (rightIrisSelected) {
        rightIrisImagePath.clear();
        irisDialog->PopulateRightIris();
        irisDialog->LoadRightIrisPic();
    }
}

void MainWindow::EnableButton(bool enable)
{
    for (QWidget *button : {static_cast<QWidget *>(ui->SwitchToIris), static_cast<QWidget *>(ui->SwitchToClient),
                            static_cast<QWidget *>(ui->SwitchToImport), static_cast<QWidget *>(ui->SwitchToReport),
                            static_cast<QWidget *>(ui->ImageCompare)})
        button->setEnabled(enable);
}

void MainWindow::CenterWindow()
{
    if (isMaximized())
        return;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move((available.width() - geometry().width()) / 2, (available.height() - geometry().height()) / 2);
}

void MainWindow::on_Exit_clicked()
{
    QCoreApplication::quit();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Camera) {
        takeImage();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Language changes are deliberately not handled: the language takes effect at the next start.
    event->accept();
}
