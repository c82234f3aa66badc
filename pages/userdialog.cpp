/*
 * Runs the administrator's page. It lists the logins of the main window's userList and fills the
 * name boxes when one is clicked. It creates, updates or deletes accounts through the database
 * manager, then asks the main window's PopulateUsers to refresh. It also stores the interface and
 * report languages in the settings file, and previews, copies and records the practice logo.
 * currentItem and selectedUser together mark the account being edited, and a mutation is refused
 * unless they are set as it expects.
 */
#include "userdialog.h"
#include "ui_userdialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMessageBox>

#include "appsettings.h"
#include "dbmanager.h"
#include "filestore.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "picturefit.h"
#include "reportlanguage.h"
#include "touchscroll.h"

namespace {

const char *const languageKey = "Language/language";
const char *const reportLanguageKey = "Language/report";

} // namespace

UserDialog::UserDialog(MainWindow *parent) : QWidget(parent), ui(new Ui::UserDialog), mainWindow(parent)
{
    ui->setupUi(this);

    // Filled and set from the settings file with signals blocked: reading the setting must
    // neither write it back nor announce a language change.
    QComboBox *language = ui->LanguageComboBox;
    language->setEnabled(false);
    language->blockSignals(true);
    language->addItem(tr("English"));
    language->addItem(tr("Traditional Chinese"));
    language->addItem(tr("Simplified Chinese"));
    // The stored value is an item index; without one the first item is chosen.
    language->setCurrentIndex(AppSettings::value(QLatin1String(languageKey), 0).toInt());
    language->setEnabled(true);
    language->blockSignals(false);
    QAbstractItemView *popup = language->view();
    // The drop-down is at least as wide as the combo box, or as its widest entry plus 24,
    // whichever is larger.
    popup->setMinimumWidth(qMax(language->width(), popup->sizeHintForColumn(0) + 24));

    // The report language: "as the interface" first, then each language of the knowledge base in
    // its own name, which is how a practitioner who reads it looks for it. The key is the item's
    // data. Filled and set from the settings file with signals blocked, as the interface language.
    QComboBox *report = ui->ReportLanguageCombo;
    report->blockSignals(true);
    report->addItem(tr("As the interface"), QString());
    for (const QString &key : ReportLanguage::keys())
        report->addItem(ReportLanguage::ownName(key), key);
    const QString stored = AppSettings::value(QLatin1String(reportLanguageKey)).toString();
    // findData gives -1 when no item carries the stored key, for example a language the knowledge
    // base no longer has, and qMax then falls back to the first item.
    report->setCurrentIndex(qMax(0, report->findData(stored)));
    report->blockSignals(false);

    TouchScroll::setUp(ui->UserlistWidget);

    ui->UserNamelineEdit->setPlaceholderText(tr("User Name"));
    ui->UserLoginNamelineEdit->setPlaceholderText(tr("User Login Name"));
    ui->UserPasswordlineEdit->setPlaceholderText(tr("Password"));
    ui->UserConfirmPasswordlineEdit->setPlaceholderText(tr("Confirm Password"));

    ui->UserlistWidget->clearSelection();
    ui->UserNamelineEdit->setFocus();
    // The page starts with no account chosen and an empty logo preview.
    selectedUser = userStruct();
    ui->SelectLogoView->setPixmap(QPixmap());
}

UserDialog::~UserDialog()
{
    delete ui;
}

int UserDialog::PopulateUserList()
{
    QListWidget *list = ui->UserlistWidget;
    list->clear();
    // clear() deletes the items, so the pointer to the clicked one is dropped with them.
    currentItem = nullptr;
    // Items carry only the login as text; a click later finds its account again by comparing
    // logins.
    for (const userStruct &user : std::as_const(mainWindow->userList))
        list->addItem(user.login);
    list->clearSelection();
    ui->UserNamelineEdit->setFocus();
    // The number of accounts listed.
    return int(mainWindow->userList.size());
}

void UserDialog::setFocus()
{
    // Focus goes to the name box rather than to the page itself.
    ui->UserNamelineEdit->setFocus(Qt::OtherFocusReason);
}

void UserDialog::clearBoxes()
{
    ui->UserNamelineEdit->clear();
    ui->UserLoginNamelineEdit->clear();
    ui->UserPasswordlineEdit->clear();
    ui->UserConfirmPasswordlineEdit->clear();
}

// ---------------------------------------------------------------------------------------------
// Accounts

void UserDialog::on_UserlistWidget_itemClicked(QListWidgetItem *item)
{
    QListWidget *list = ui->UserlistWidget;
    // A second click on the selected item works as a toggle: it deselects it, empties the boxes
    // and forgets the account.
    if (item == currentItem) {
        currentItem = nullptr;
        list->clearSelection();
        list->setCurrentItem(nullptr);
        list->clearFocus();
        clearBoxes();
        selectedUser = userStruct();
        return;
    }
    currentItem = item;
    clearBoxes();
    selectedUser = userStruct();
    // If no account has this login, selectedUser stays default and the boxes stay empty. Password
    // boxes are always left empty, so a password must be typed again for an update.
    for (const userStruct &user : std::as_const(mainWindow->userList)) {
        if (user.login == item->text()) {
            selectedUser = user;
            ui->UserNamelineEdit->setText(user.name);
            ui->UserLoginNamelineEdit->setText(user.login);
            break;
        }
    }
}

bool UserDialog::checkPasswords()
{
    const QString password = ui->UserPasswordlineEdit->text();
    const QString confirmation = ui->UserConfirmPasswordlineEdit->text();
    // Passwords need at least 6 characters.
    if (password.size() < 6) {
        MessageBox::inform(this, tr("Password Error"), tr("Password cannot be less than 6 charactors!"));
        return false;
    }
    // Once the password is long enough, this still catches an empty confirmation, so that case
    // gets its own message before the mismatch check.
    if (password.isEmpty() || confirmation.isEmpty()) {
        MessageBox::inform(this, tr("Password Error"), tr("Password cannot be NULL!"));
        return false;
    }
    if (password != confirmation) {
        MessageBox::inform(this, tr("Password Error"), tr("Passwords were not consistent!"));
        return false;
    }
    return true;
}

void UserDialog::on_CreateUser_clicked()
{
    // A selected account is refused here, so an edit cannot turn into a second account.
    if (currentItem) {
        MessageBox::inform(this, tr("Add User Error"), tr("You have selected a user for modification, please use \"Update User button\"!"));
        return;
    }
    const QString login = ui->UserLoginNamelineEdit->text();
    if (login.isEmpty()) {
        MessageBox::inform(this, tr("Login Name Error"), tr("Login name cannot be NULL!"));
        return;
    }
    if (!checkPasswords())
        return;
    // Uniqueness is checked against the database, not against the listed logins.
    if (mainWindow->dbManager->IsUserExist(login)) {
        MessageBox::inform(this, tr("Login Name Error"), tr("Login name exist, please select a new one!"));
        return;
    }
    // The lists are refreshed only when AddUser reports success.
    if (mainWindow->dbManager->AddUser(ui->UserNamelineEdit->text(), login, ui->UserPasswordlineEdit->text(), 0))
        mainWindow->PopulateUsers();
}

void UserDialog::on_UpdateUser_clicked()
{
    // Both a clicked item and a found account with a non-negative userid are needed.
    if (!currentItem || selectedUser.userid < 0) {
        MessageBox::inform(this, tr("Update User Error"), tr("Please select a user for modification!"));
        return;
    }
    // The password check runs on every update, so an update always sets the password typed in the
    // boxes.
    if (!checkPasswords())
        return;
    const QString login = ui->UserLoginNamelineEdit->text();
    if (login.isEmpty()) {
        MessageBox::inform(this, tr("Login name Error"), tr("Login name cannot be NULL!"));
        return;
    }
    // Login and name may both change; the account is identified by selectedUser.userid alone.
    if (mainWindow->dbManager->UpdateUser(ui->UserNamelineEdit->text(), login, ui->UserPasswordlineEdit->text(),
                                          selectedUser.userid, 0))
        mainWindow->PopulateUsers();
}

void UserDialog::on_DeleteUser_clicked()
{
    // An account whose admin field is 1 cannot be deleted; this is checked before anything else.
    if (selectedUser.admin == 1) {
        MessageBox::warn(this, tr("Delete User Error"), tr("You cannot delete administrator!"));
        return;
    }
    if (!currentItem || selectedUser.userid < 0 || ui->UserLoginNamelineEdit->text().isEmpty()) {
        MessageBox::warn(this, tr("Delete User Error"), tr("You have not yet selected user!"));
        return;
    }
    if (!MessageBox::askYesNo(this, tr("Delete User"),
                              MessageBox::withValue(tr("Do you want to delete user "), selectedUser.login,
                                                    QStringLiteral("?"))))
        return;
    // If the database refuses, the selection and boxes are left as they were.
    if (!mainWindow->dbManager->DeleteUser(selectedUser.userid))
        return;
    // The selection is cleared because it names an account that no longer exists.
    ResetUser();
    mainWindow->PopulateUsers();
}

void UserDialog::ResetUser()
{
    clearBoxes();
    selectedUser = userStruct();
    currentItem = nullptr;
    ui->UserlistWidget->clearSelection();
    ui->UserlistWidget->setCurrentItem(nullptr);
    ui->UserNamelineEdit->setFocus();
}

void UserDialog::on_ResetUser_clicked()
{
    ResetUser();
}

void UserDialog::on_ClearName_clicked()
{
    ui->UserNamelineEdit->clear();
    ui->UserNamelineEdit->setFocus();
}

void UserDialog::on_ClearLoginname_clicked()
{
    ui->UserLoginNamelineEdit->clear();
    ui->UserLoginNamelineEdit->setFocus();
}

void UserDialog::on_ClearPassword_clicked()
{
    ui->UserPasswordlineEdit->clear();
    ui->UserPasswordlineEdit->setFocus();
}

void UserDialog::on_ClearConfirmPassword_clicked()
{
    ui->UserConfirmPasswordlineEdit->clear();
    ui->UserConfirmPasswordlineEdit->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Language

void UserDialog::on_LanguageComboBox_currentTextChanged(const QString &)
{
    const int index = ui->LanguageComboBox->currentIndex();
    // currentIndex is -1 only when the combo box has no items; nothing is stored then.
    if (index < 0)
        return;
    // The index is stored, not the text, and the constructor reads it back as an index, so the
    // items must keep the order they were added in.
    AppSettings::setValue(QLatin1String(languageKey), index);
    // The choice is only stored here; the message asks the user to restart the app before it takes
    // effect.
    MessageBox::inform(this, tr("Language"), tr("Please reload the app to activate the language change!"));
}

// Takes effect with the next report: no restart, so nothing to announce.
void UserDialog::on_ReportLanguageCombo_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // The item data is the language key, an empty string for "As the interface".
    const QString key = ui->ReportLanguageCombo->itemData(index).toString();
    // The main window's copy is what the next report uses; the setting keeps the choice for later
    // runs.
    mainWindow->reportLanguage = key;
    AppSettings::setValue(QLatin1String(reportLanguageKey), key);
}

// ---------------------------------------------------------------------------------------------
// Practice logo

void UserDialog::LoadSelectedLogo(bool clear)
{
    QLabel *view = ui->SelectLogoView;
    // With clear, only the preview is emptied; pendingLogoPath is kept.
    if (clear) {
        view->setPixmap(QPixmap());
        return;
    }
    // After ResetLogo, pendingLogoPath is empty here and the default logo resource is what is
    // passed with it; the result is kept in logoPreviewImage.
    logoPreviewImage = PictureFit::load(pendingLogoPath, mainWindow->defaultLogoResource);
    PictureFit::show(view, logoPreviewImage);
}

void UserDialog::on_SelectLogo_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Logo Image file"), QDir::currentPath(),
                                                      tr("Image files (*.jpg *.png)"));
    // A cancelled dialog keeps the previous choice and preview.
    if (path.isEmpty())
        return;
    // Choosing only previews; nothing is copied or recorded until ConfirmLogo.
    pendingLogoPath = path;
    LoadSelectedLogo(false);
}

void UserDialog::on_ConfirmLogo_clicked()
{
    // The chosen file must still exist as a regular file.
    if (pendingLogoPath.isEmpty() || !QFileInfo(pendingLogoPath).isFile())
        return;
    // The database records the file name alone, relative to the data root the file is copied into.
    const QString name = QFileInfo(pendingLogoPath).fileName();
    // Never over a file: a name already in the data root (the database among them) makes the copy
    // fail and leaves everything as it was.
    if (!FileStore::copyToNewFile(pendingLogoPath, mainWindow->dataRootPath + QLatin1Char('/') + name))
        return;
    // The main window reloads its logo only when the database accepted the name.
    if (mainWindow->dbManager->UpdateSystemLogo(name))
        mainWindow->LoadLogo();
}

void UserDialog::on_ResetLogo_clicked()
{
    pendingLogoPath.clear();
    // An empty name is written and its result is not checked; both previews are reloaded either
    // way.
    mainWindow->dbManager->UpdateSystemLogo(QString());
    LoadSelectedLogo(false);
    mainWindow->LoadLogo();
}
