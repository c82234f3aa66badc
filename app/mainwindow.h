#pragma once

#include <QCamera>
#include <QCameraDevice>
#include <QDate>
#include <QImage>
#include <QImageCapture>
#include <QList>
#include <QMainWindow>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <QVideoFrameFormat>

#include "clientstruct.h"
#include "mode.h"
#include "qusb.h"
#include "snapshotscheduler.h"
#include "symptomstruct.h"
#include "userstruct.h"

QT_BEGIN_NAMESPACE
namespace Ui {
class MainWindow;
}
QT_END_NAMESPACE

class AnalysisIris;
class CaptureView;
class ClientDialog;
class DbManager;
class ImportIris;
class IrisCompare;
class IrisDialog;
class IrisSample;
class ReportDialog;
class UserDialog;

class TestAccess;

// The single window of the program and the holder of the working context: the logged-in
// account, the selected client and iris pictures, the current mode and the camera state. Pages
// keep a pointer to it and read these members directly; the logic lives in the pages.
//
// The working context, by who writes it (everything else only reads):
//
//   Member                                   Written by
//   loggedIn, currentUser, currentUserId     the login and logout here (on_Login_clicked, InitLogout)
//   userList                                 PopulateUsers, at start and after the user page changed
//                                            an account
//   clientList, lastClientId                 PopulateClients, at login and after the client page
//                                            changed a client
//   selectedClient, clientIsMale,            the client selection here (on_ClientCombo_currentIndexChanged,
//   clientImage, clientPicturePath           ResetSelectedClient, LoadSystemClientPic)
//   selectedClientId                         the client selection here, and the client page through
//                                            setClientPageClient (see there: it has two meanings)
//   rightIrisImagePath, leftIrisImagePath,   the iris page through selectIrisImage; logout and the
//   rightIrisSelected, leftIrisSelected      picture deletion here
//   currentMode                              the page switches here (a Mode::Value)
//   captureSubject                           the iris page, when it asks for a capture
//   camera members (camera … currentFrame)   the camera code here (mainwindowcamera.cpp)
//   dataRootPath and the other paths,        construction (createDataStore, updatelanguage), and the
//   languageName, resource names             reopening after a restore
//   goodSymptoms, sixSymptoms, twelveSymptoms InitIrisSymptom, at start
//   logoImage, welcomeImage                  LoadLogo, construction
//   reportLanguage                           construction (from the settings file), the user page's
//                                            report language box
//   dbManager and the page pointers          construction; dbManager also ClosePractice
//
// Pages learn of a change of the working client from clientChanged and of a logout from
// loggedInChanged; the resets whose order matters stay explicit in ResetClientRelatedDialog.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    friend class TestAccess;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Login and working context
    int PopulateUsers();
    void InitLogin(bool admin);
    void InitLogout();
    int PopulateClients();
    void SelectClient(const QString &name, bool capture);
    void SelectClientId(int clientid, bool capture);
    void ResetSelectedClient();
    // The practitioner's client of that id in `clientList`, or null.
    const clientStruct *findClient(int clientid) const;
    void ResetClientRelatedDialog();
    void LoadSystemClientPic(bool male, bool clear);
    void LoadLogo();
    int calAge(const QDate &birthday) const;
    static int calAge(const QDate &birthday, const QDate &today);
    void InitIrisSymptom();
    void updatelanguage();

    void EnableButton(bool enable);
    void ShowCaptureView(bool show, const QString &title);
    bool ConnectCamera(const QCameraDevice &device);
    bool InitCamera(const QCameraDevice &device);
    void CenterWindow();

    // Backups (mainwindowbackup.cpp): the start-up check of the practice database, and the
    // closing and reopening of the practice around a restore.
    bool CheckPracticeDatabase();
    void ClosePractice();
    void ReopenPractice();

    // Folder of a client below the data root: "[" + id padded to six digits + "]".
    QString clientFolderPath(int clientid) const;

    // The iris page's choice of a photograph for one eye: that eye's path, and that eye becomes
    // the current eye (the one Delete acts on). An empty path lets the eye's photograph go; the
    // other eye, when it has one, becomes the current eye.
    void selectIrisImage(bool rightEye, const QString &path);

    // selectedClientId has two meanings. Normally it is the top bar's client (selectedClient's
    // id, -1 for none). While the client page is shown it is the client that page displays, so
    // that its Update, Delete and Take Photo act on that client; the client page sets it here (-1
    // when it shows none), and leaving the client page puts the top bar's client back.
    void setClientPageClient(int clientid);

    Ui::MainWindow *ui;
    QMediaDevices *mediaDevices = nullptr;
    QCamera *camera = nullptr;
    QImageCapture *imageCapture = nullptr;
    QMediaCaptureSession captureSession;
    bool cameraConnected = false;
    QTimer deviceTimer;
    QCameraDevice cameraDevice;
    QList<QCameraDevice> knownVideoInputs;
    bool cameraMatched = false;
    QVideoFrameFormat::PixelFormat cameraPixelFormat = QVideoFrameFormat::Format_Invalid;
    QList<float> upscaleFactors;
    int nativeFormatCount = 0;
    bool upscaleActive = false;
    int upscaleIndex = 0;
    int brightnessValue = 0;
    QImage currentFrame;

    DbManager *dbManager = nullptr;
    UserDialog *userDialog = nullptr;
    ClientDialog *clientDialog = nullptr;
    IrisDialog *irisDialog = nullptr;
    AnalysisIris *analysisIris = nullptr;
    ReportDialog *reportDialog = nullptr;
    IrisSample *irisSample = nullptr;
    ImportIris *importIris = nullptr;
    IrisCompare *irisCompare = nullptr;
    CaptureView *captureView = nullptr;

    QTranslator translator;
    QString languageName = QStringLiteral("English");
    // The knowledge-base key of the language reports are written in ("Spanish", "Persian"…), or
    // empty for the interface language; "Language/report" in the settings file. Unlike the
    // interface language it takes effect with the next report, without a restart.
    QString reportLanguage;
    QImage logoImage;
    QImage welcomeImage;

    QString documentsPath;
    QString dataRootPath;
    QString userDbPath;
    QString dataFolderPath;
    QString systemDbPath;
    QString defaultLogoResource;
    QString femalePictureResource;
    QString malePictureResource;
    QString welcomePictureResource;

    int currentMode = Mode::Home; // a Mode::Value; an int, as checks from outside compare it with numbers
    int captureSubject = 0;
    bool leftIrisSelected = false;
    bool rightIrisSelected = false;
    QString rightIrisImagePath;
    QString leftIrisImagePath;

    bool loggedIn = false;
    QList<userStruct> userList;
    userStruct currentUser;
    int currentUserId = -1;
    QList<clientStruct> clientList;
    int lastClientId = 0;
    clientStruct selectedClient;
    int selectedClientId = -1;
    bool clientIsMale = false;
    QImage clientImage;
    QString clientPicturePath;

    symptomTableStruct goodSymptoms;
    symptomTableStruct sixSymptoms;
    symptomTableStruct twelveSymptoms;

    QUsb usb;

signals:
    // The working client changed: its id, or -1 when none is selected any more. Sent after the
    // client-bound pages were reset and the top bar shows the new client.
    void clientChanged(int clientId);
    // Someone logged in (true) or everyone is logged out (false).
    void loggedInChanged(bool loggedIn);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void onDevInserted(QUsb::Id id);
    void onDevRemoved(QUsb::Id id);
    void checkDeviceList();
    void on_SwitchToIris_clicked();
    void on_SwitchToClient_clicked();
    void on_SwitchToUser_clicked();
    void on_SwitchToImport_clicked();
    void on_SwitchToAnalysis_clicked();
    void on_SwitchToDelete_clicked();
    void on_SwitchToReport_clicked();
    void on_ResetDevice_clicked();
    void on_ImageCompare_clicked();
    void on_Login_clicked();
    void on_Logout_clicked();
    void on_UserCombo_currentIndexChanged(int index);
    void on_ClearPassword_clicked();
    void on_PasswordlineEdit_returnPressed();
    void on_ClientCombo_currentIndexChanged(int index);
    void on_SwitchToIrisSample_clicked();
    void on_Exit_clicked();
    void on_SelectResolutionCombo_currentIndexChanged(int index);
    void takeImage();
    void hideCaptureView();
    void cameraBrightness();
    void imageSaved(int id, const QString &fileName);
    void readyForCapture(bool ready);
    void cameraImageExposed(int id);
    void displayCameraError();
    void displayCaptureError(int id, QImageCapture::Error error, const QString &errorString);
    void setImage(const QImage &image);
    QImage upScaleImage(QImage &image, float factor);
    QImage brightness(QImage &image, int value = 0);
    void updateSavedImage(const QString &fileName);

private:
    void createDataStore();
    void openPracticeDatabases();
    // Opens the databases and enters the logged-out state with the practice's accounts, reference
    // samples and logo: at start and again after a restore.
    void openPractice();
    void startSnapshots();
    void dailySnapshotFailed(const QString &reason);
    void showPage(QWidget *page, Mode::Value mode, bool irisSampleVisible, bool deleteEnabled);
    bool requireClient();
    int workingClientId() const;

    // Qt's own texts (standard buttons, calendar) in the same language as ours.
    QTranslator qtTranslator;
    // Takes the daily snapshot of the practice database once the window is shown.
    SnapshotScheduler snapshotScheduler;
    // The practice database failed its check at start and was left unopened and untouched.
    bool practiceDatabaseDamaged = false;
    bool snapshotsStarted = false;
    QDate snapshotWarningDate;
};
