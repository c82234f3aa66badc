// Login, logout and the selection of the current client: the working context that every page
// reads from the main window.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDate>
#include <QFile>

#include "analysisiris.h"
#include "clientdialog.h"
#include "dbmanager.h"
#include "irisdialog.h"
#include "irissample.h"
#include "messagebox.h"
#include "picturefit.h"
#include "reportdialog.h"
#include "userdialog.h"

// Fills the login list from the user database and refreshes the user page's list as well; returns
// the number of accounts, 0 when there are none.
int MainWindow::PopulateUsers()
{
    userList = dbManager->UserList();
    ui->UserCombo->clear();
    if (!userList.isEmpty()) {
        for (const userStruct &user : std::as_const(userList))
            ui->UserCombo->addItem(user.login);
        // Index -1 leaves no login chosen, so nobody is offered the list's first entry by default.
        ui->UserCombo->setCurrentIndex(-1);
    }
    // Focus is set after the fill because clearing the list and resetting its index can run
    // on_UserCombo_currentIndexChanged, which moves focus to the password field.
    ui->UserCombo->setFocus();
    userDialog->PopulateUserList();
    return int(userList.size());
}

void MainWindow::on_Login_clicked()
{
    const QString login = ui->UserCombo->currentText();
    const QString password = ui->PasswordlineEdit->text();
    // UserLogin fills currentUser; on failure loggedIn stays false and only the message changes.
    loggedIn = dbManager->UserLogin(currentUser, login, password);
    if (!loggedIn) {
        ui->SystemMessage->setText(tr("login failed"));
        return;
    }
    // An administrator gets only the user page: currentUserId stays -1 and no clients are loaded,
    // so checkDeviceList also leaves the resolution list disabled when a camera comes back.
    if (currentUser.admin == 1) {
        InitLogin(true);
        ui->SystemMessage->setText(tr("You are login as administrator"));
        emit loggedInChanged(true);
        return;
    }
    InitLogin(false);
    // currentUserId at 0 or above marks a practitioner session, which checkDeviceList tests.
    currentUserId = currentUser.userid;
    ui->SystemMessage->setText(MessageBox::withValue(tr("You are login as "), currentUser.login));
    PopulateClients();
    emit loggedInChanged(true);
}

void MainWindow::on_PasswordlineEdit_returnPressed()
{
    on_Login_clicked();
}

void MainWindow::InitLogin(bool admin)
{
    // Both kinds of login close the login widgets; the admin flag splits the rest, so the
    // administrator gets only SwitchToUser and a practitioner gets everything but it.
    for (QWidget *w : {static_cast<QWidget *>(ui->UserCombo), static_cast<QWidget *>(ui->PasswordlineEdit),
                       static_cast<QWidget *>(ui->ClearPassword), static_cast<QWidget *>(ui->Login)})
        w->setEnabled(false);
    ui->Logout->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(ui->ClientCombo), static_cast<QWidget *>(ui->ResetDevice),
                       static_cast<QWidget *>(ui->ImageCompare), static_cast<QWidget *>(ui->SwitchToIris),
                       static_cast<QWidget *>(ui->SwitchToClient), static_cast<QWidget *>(ui->SwitchToDelete),
                       static_cast<QWidget *>(ui->SwitchToImport), static_cast<QWidget *>(ui->SwitchToReport),
                       static_cast<QWidget *>(ui->SwitchToAnalysis), static_cast<QWidget *>(ui->SwitchToIrisSample),
                       static_cast<QWidget *>(ui->SelectResolutionCombo)})
        w->setEnabled(!admin);
    ui->SwitchToUser->setEnabled(admin);
}

void MainWindow::InitLogout()
{
    // openPractice also runs this after every open or reopen, so it must build the whole
    // logged-out state by itself, whatever session came before.
    for (QWidget *w : {static_cast<QWidget *>(ui->UserCombo), static_cast<QWidget *>(ui->PasswordlineEdit),
                       static_cast<QWidget *>(ui->ClearPassword), static_cast<QWidget *>(ui->Login)})
        w->setEnabled(true);
    for (QWidget *w :
         {static_cast<QWidget *>(ui->Logout), static_cast<QWidget *>(ui->ClientCombo),
          static_cast<QWidget *>(ui->ResetDevice), static_cast<QWidget *>(ui->ImageCompare),
          static_cast<QWidget *>(ui->SwitchToIris), static_cast<QWidget *>(ui->SwitchToUser),
          static_cast<QWidget *>(ui->SwitchToClient), static_cast<QWidget *>(ui->SwitchToDelete),
          static_cast<QWidget *>(ui->SwitchToImport), static_cast<QWidget *>(ui->SwitchToReport),
          static_cast<QWidget *>(ui->SwitchToAnalysis), static_cast<QWidget *>(ui->SwitchToIrisSample),
          static_cast<QWidget *>(ui->DeviceNamelineEdit), static_cast<QWidget *>(ui->SelectResolutionCombo)})
        w->setEnabled(false);

    // Page 0 is the home page, which matches Mode::Home.
    ui->stackedWidget->setCurrentIndex(0);
    currentMode = Mode::Home;
    leftIrisSelected = rightIrisSelected = false;

    loggedIn = false;
    currentUserId = -1;
    clientIsMale = false;
    ui->ClientPicture->setPixmap(QPixmap());

    selectedClientId = -1;
    clientList.clear();
    // The loop above has already disabled the client list, so the index change from clear()
    // selects nobody.
    ui->ClientCombo->clear();
    rightIrisImagePath.clear();
    leftIrisImagePath.clear();

    ResetSelectedClient();

    if (ui->UserCombo->count() > 0)
        ui->UserCombo->setCurrentIndex(-1);
    ui->UserCombo->setFocus();

    ui->PasswordlineEdit->clear();
    ui->ClientCombo->clear();
    ui->SystemMessage->clear();

    // The client page, for one, empties the previous practitioner's register.
    emit loggedInChanged(false);
}

void MainWindow::on_Logout_clicked()
{
    InitLogout();
    currentUserId = -1;
}

// Choosing a login, or any index change made by a fill, sends focus on to the password field.
void MainWindow::on_UserCombo_currentIndexChanged(int)
{
    ui->PasswordlineEdit->setFocus();
}

void MainWindow::on_ClearPassword_clicked()
{
    ui->PasswordlineEdit->clear();
    ui->PasswordlineEdit->setFocus();
}

// Rebuilds the register of the logged-in practitioner by currentUser.userid. Each entry stores the
// client id as item data, which findClient and SelectClientId match on because names may repeat.
int MainWindow::PopulateClients()
{
    clientList.clear();
    // lastClientId is reset to 0 before it is handed to ClientList.
    lastClientId = 0;
    clientList = dbManager->ClientList(currentUser.userid, lastClientId);

    // Disabled while filling, so the index changes of the fill select nobody.
    ui->ClientCombo->setEnabled(false);
    ui->ClientCombo->clear();
    if (!clientList.isEmpty()) {
        for (const clientStruct &client : std::as_const(clientList))
            ui->ClientCombo->addItem(client.name, client.clientid);
        ui->ClientCombo->setCurrentIndex(-1);
    }
    // This reset runs even when the list was already empty, because then clear() fires no index
    // change.
    ResetSelectedClient();
    ui->ClientCombo->setFocus();
    // The list is enabled only after its index is -1, so enabling it selects nobody.
    ui->ClientCombo->setEnabled(true);
    clientDialog->PopulateClientList();
    return int(clientList.size());
}

// A linear search over clientList that returns the first match, or nullptr when there is none. The
// pointer points into the list and holds only until the list is refilled or cleared.
const clientStruct *MainWindow::findClient(int clientid) const
{
    for (const clientStruct &client : clientList) {
        if (client.clientid == clientid)
            return &client;
    }
    return nullptr;
}

void MainWindow::on_ClientCombo_currentIndexChanged(int index)
{
    // Each change first drops the previous client, so an index of -1, a disabled fill or an id
    // missing from clientList leaves nobody selected.
    ResetSelectedClient();
    if (index < 0 || !ui->ClientCombo->isEnabled() || clientList.isEmpty())
        return;

    const clientStruct *match = findClient(ui->ClientCombo->currentData().toInt());
    if (!match)
        return;

    selectedClient = *match;
    selectedClientId = selectedClient.clientid;
    // Gender 0 counts as male; the flag chooses the default picture.
    clientIsMale = selectedClient.gender == 0;
    // photopath is relative to the client's folder; an empty one leaves clientPicturePath empty.
    clientPicturePath = selectedClient.photopath.isEmpty()
                            ? QString()
                            : clientFolderPath(selectedClient.clientid) + QLatin1Char('/') + selectedClient.photopath;
    LoadSystemClientPic(clientIsMale, false);

    // The iris page and then the report page load the client (they connected in that order).
    emit clientChanged(selectedClientId);

    // After a new client is chosen, the window goes back to the home page, whatever page was open.
    ui->stackedWidget->setCurrentIndex(0);
    currentMode = Mode::Home;
}

// Matches the name exactly and case-sensitively; when two clients share a name, findText gives the
// first. Setting the index that is already current emits no change, so that client is not
// reloaded.
void MainWindow::SelectClient(const QString &name, bool capture)
{
    const int index = ui->ClientCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    ui->ClientCombo->setCurrentIndex(index);
    // With capture set, the iris page opens straight on right-eye capture.
    if (capture) {
        on_SwitchToIris_clicked();
        irisDialog->SwitchToRightImageCapture();
    }
}

void MainWindow::SelectClientId(int clientid, bool capture)
{
    const int index = ui->ClientCombo->findData(clientid, Qt::UserRole);
    if (index < 0)
        return;
    ui->ClientCombo->setCurrentIndex(index);
    if (capture) {
        on_SwitchToIris_clicked();
        irisDialog->SwitchToRightImageCapture();
    }
}

// Emits clientChanged(-1) on every call, so when the combo slot runs, listeners see -1 and then
// the new id.
void MainWindow::ResetSelectedClient()
{
    selectedClient = clientStruct();
    clientPicturePath.clear();
    selectedClientId = -1;
    ui->ClientPicture->setPixmap(QPixmap());
    ResetClientRelatedDialog();
    emit clientChanged(-1);
}

void MainWindow::ResetClientRelatedDialog()
{
    irisDialog->ResetAll();
    irisSample->ResetAll();
    analysisIris->ResetAll();
    reportDialog->ResetAll();
}

void MainWindow::LoadSystemClientPic(bool male, bool clear)
{
    // With clear set, only the picture is blanked; clientImage stays as it was.
    if (clear) {
        ui->ClientPicture->setPixmap(QPixmap());
        return;
    }
    // PictureFit::load is given the client's path together with the male or female picture
    // resource.
    clientImage = PictureFit::load(clientPicturePath, male ? malePictureResource : femalePictureResource);
    PictureFit::showToHeight(ui->ClientPicture, clientImage);
}

void MainWindow::LoadLogo()
{
    QString name;
    // The logo name is read only from an open user database; a damaged or closed practice, or no
    // manager at all, gives an empty path.
    if (dbManager && dbManager->isUserDbOpen())
        name = dbManager->ReturnSystemLogo();
    // A stored logo name is relative to the data root.
    const QString path = name.isEmpty() ? QString() : dataRootPath + QLatin1Char('/') + name;
    logoImage = PictureFit::load(path, defaultLogoResource);
    PictureFit::showToHeight(ui->Logo, logoImage);
}

// Counts whole years and takes one off while this year's birthday is still ahead. Born on day 20
// of month 5, on day 19 of month 5 twenty-four years later: 24 - 1 = 23. A 29 February birthday is
// only counted on 1 March in other years, because 28 < 29 keeps it ahead.
int MainWindow::calAge(const QDate &birthday, const QDate &today)
{
    int age = today.year() - birthday.year();
    if (today.month() < birthday.month() || (today.month() == birthday.month() && today.day() < birthday.day()))
        --age;
    return age;
}

int MainWindow::calAge(const QDate &birthday) const
{
    return calAge(birthday, QDate::currentDate());
}

// openPractice runs this only when the system database is open; the three lists are loaded for
// languageName before irisSample->initSymptom() is called.
void MainWindow::InitIrisSymptom()
{
    goodSymptoms = dbManager->ReturnSymptomGood(languageName);
    sixSymptoms = dbManager->ReturnSymptomSix(languageName);
    twelveSymptoms = dbManager->ReturnSymptomTwelve(languageName);
    irisSample->initSymptom();
}
