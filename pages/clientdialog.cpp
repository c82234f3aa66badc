/*
 * Runs the client register page. It lists the current practitioner's clients from the main
 * window's clientList, fills the form from a chosen client, and creates, updates or deletes
 * clients through the main window's dbManager before asking the main window to PopulateClients.
 * selectedClient holds the client on show, and pendingPhotoPath holds a photograph chosen but not
 * yet stored. Clearinput and ResetSelectedClient are called together to empty both the form and
 * that state. Create, update and delete first check activeUserId, and searching builds a result
 * list from a pattern that is then stepped through one entry at a time.
 */
#include "clientdialog.h"
#include "ui_clientdialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "captureview.h"
#include "dbmanager.h"
#include "filestore.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "picturefit.h"
#include "touchscroll.h"

namespace {

// Each 9 requires a digit and blanks show as '_', so a complete entry holds 15 digits, for example
// (123) 456 789 012 345.
const char *const phoneMask = "(999) 999 999 999 999;_";

QString listText(const clientStruct &client)
{
    // Two clients can produce the same text, so every item also carries its client id.
    return QStringLiteral("[ ") + client.clientreference + QStringLiteral(" ] ") + client.name;
}

QString paddedId(int clientid)
{
    // The id is padded to at least six digits, so 42 becomes 000042. Longer ids are not cut.
    return QStringLiteral("%1").arg(clientid, 6, 10, QLatin1Char('0'));
}

// A photograph is taken over only when it is still there and really is a picture: anything else
// would replace a client's working photograph with a file that cannot be shown.
bool isUsablePicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    // canRead only checks that the file is in a format the reader knows; the picture is not
    // decoded here.
    return reader.canRead();
}

} // namespace

ClientDialog::ClientDialog(MainWindow *parent) : QWidget(parent), ui(new Ui::ClientDialog), mainWindow(parent)
{
    ui->setupUi(this);

    TouchScroll::setUp(ui->ClientlistWidget);
    // All rows share one height, so the list does not measure each item on its own.
    ui->ClientlistWidget->setUniformItemSizes(true);
    // The previous practitioner's register must not stay on show once they have left.
    connect(parent, &MainWindow::loggedInChanged, this, [this](bool loggedIn) {
        if (!loggedIn)
            PopulateClientList();
    });

    ui->ClientNamelineEdit->setPlaceholderText(tr("Client Name"));
    ui->ClientAddresstextEdit->setPlaceholderText(tr("Address"));
    ui->ClientEmaillineEdit->setPlaceholderText(tr("e-mail"));
    ui->ClientPhonelineEdit->setPlaceholderText(tr("Phone"));
    ui->ClientMobilelineEdit->setPlaceholderText(tr("Mobile"));

    ui->ClientBirthdaydateEdit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    ui->ClientPhonelineEdit->setInputMask(QLatin1String(phoneMask));
    ui->ClientMobilelineEdit->setInputMask(QLatin1String(phoneMask));

    // The pattern is case-insensitive, so lower-case addresses pass the upper-case classes. The
    // last part must be 2 to 4 letters, so an address ending in .museum is refused.
    const QRegularExpression emailPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    ui->ClientEmaillineEdit->setValidator(new QRegularExpressionValidator(emailPattern, this));

    ui->ClientSexcombo->clear();
    ui->ClientSexcombo->addItem(tr("Male"));
    ui->ClientSexcombo->addItem(tr("Female"));

    // userId stays -1 until PopulateClientList copies the logged-in id, so activeUserId refuses
    // every action before the first load.
    userId = -1;
    ui->ClientlistWidget->clear();
    Clearinput();
    ResetSelectedClient();
    searchIndex = -1;
    searchResults.clear();
}

ClientDialog::~ClientDialog()
{
    delete ui;
}

// The page acts only for the practitioner whose list it shows: after a logout, or when another
// account is logged in without the list having been reloaded, nothing may be created or changed
// under the previous practitioner's id.
int ClientDialog::activeUserId() const
{
    // For example, if the list was loaded for user 5 and user 7 then logs in, 5 != 7 gives -1
    // until the list is reloaded.
    if (userId < 0 || userId != mainWindow->currentUserId)
        return -1;
    return userId;
}

int ClientDialog::PopulateClientList()
{
    // The id is taken when the list is filled, and this is what binds the page and recordFromForm
    // to that practitioner.
    userId = mainWindow->currentUserId;

    QListWidget *list = ui->ClientlistWidget;
    // Updates are off during the rebuild, so a long list is redrawn once rather than after every
    // item.
    list->setUpdatesEnabled(false);
    list->clear();
    for (const clientStruct &client : std::as_const(mainWindow->clientList)) {
        auto *item = new QListWidgetItem(listText(client));
        // The client id is stored in UserRole, and clicks, double clicks and makeCurrentInList
        // find the client by that id.
        item->setData(Qt::UserRole, client.clientid);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);

    // After the rebuild nothing is selected and the form is empty, with the next default reference
    // in place.
    clearListSelection();
    Clearinput();
    ResetSelectedClient();
    SetDefaultClientReference();
    return int(mainWindow->clientList.size());
}

void ClientDialog::setFocus()
{
    ui->ClientNamelineEdit->setFocus(Qt::OtherFocusReason);
}

void ClientDialog::SetDefaultClientReference()
{
    // Suggests the id after lastClientId, so 41 gives 000042.
    ui->ClientReferencelineEdit->setText(paddedId(mainWindow->lastClientId + 1));
}

void ClientDialog::Clearinput()
{
    ui->ClientNamelineEdit->clear();
    ui->ClientAddresstextEdit->clear();
    ui->ClientEmaillineEdit->clear();
    // Clears the red text that checkEmail sets on an address it refused.
    ui->ClientEmaillineEdit->setStyleSheet(QStringLiteral("QLineEdit { color: black;}"));
    ui->ClientPhonelineEdit->clear();
    ui->ClientMobilelineEdit->clear();
    ui->ClientBirthdaydateEdit->setDate(QDate::currentDate());
    // Called directly because setDate emits dateChanged only when the date actually changes.
    CalAge();
    ui->ClientSexcombo->setCurrentIndex(0);
    // The reference is emptied here, and ResetSelectedClient then writes the default back, so
    // callers run the two in that order.
    ui->ClientReferencelineEdit->clear();
    isMale = true;
    // With clear set to true, the picture is emptied and the path and gender arguments are
    // ignored.
    LoadClientPic(QString(), true, true);
}

void ClientDialog::ResetSelectedClient()
{
    selectedClient = clientStruct();
    pendingPhotoPath.clear();
    mainWindow->setClientPageClient(-1);
    SetDefaultClientReference();
}

void ClientDialog::SelectParentClient()
{
    ui->ClientNamelineEdit->setText(selectedClient.name);
    // Plain text: an address is shown exactly as typed, markup included.
    ui->ClientAddresstextEdit->setPlainText(selectedClient.address);
    ui->ClientEmaillineEdit->setText(selectedClient.email);
    ui->ClientPhonelineEdit->setText(selectedClient.phone);
    ui->ClientMobilelineEdit->setText(selectedClient.mobile);
    ui->ClientReferencelineEdit->setText(selectedClient.clientreference);
    // A birthday that does not parse in FileStore's date format leaves the date edit unchanged.
    const QDate birthday = QDate::fromString(selectedClient.birthday, FileStore::dateFormat());
    if (birthday.isValid())
        ui->ClientBirthdaydateEdit->setDate(birthday);
    CalAge();
    // gender serves directly as the combo index: 0 is Male and 1 is Female, in the order the
    // constructor added them.
    ui->ClientSexcombo->setCurrentIndex(selectedClient.gender);
    isMale = selectedClient.gender == 0;
    // The stored name is kept so that an update without a new photograph writes the same name
    // back.
    photoFileName = selectedClient.photopath;

    QString path;
    if (!selectedClient.photopath.isEmpty())
        path = mainWindow->clientFolderPath(selectedClient.clientid) + QLatin1Char('/') + selectedClient.photopath;
    LoadClientPic(path, isMale, false);
}

void ClientDialog::LoadClientPic(const QString &path, bool male, bool clear)
{
    if (clear) {
        ui->ClientPhotoView->setPixmap(QPixmap());
        return;
    }
    photoImage = PictureFit::load(path, male ? mainWindow->malePictureResource : mainWindow->femalePictureResource);
    PictureFit::show(ui->ClientPhotoView, photoImage);
}

void ClientDialog::LoadSelectedPic(bool clear)
{
    if (clear) {
        ui->ClientPhotoView->setPixmap(QPixmap());
        return;
    }
    // The picture just chosen is loaded from its own path, with no gender resource to fall back
    // on.
    photoImage = PictureFit::load(pendingPhotoPath);
    PictureFit::show(ui->ClientPhotoView, photoImage);
}

void ClientDialog::CalAge()
{
    ui->ClientAgelineEdit->setText(QString::number(mainWindow->calAge(ui->ClientBirthdaydateEdit->date())));
}

// ---------------------------------------------------------------------------------------------
// List helpers

QListWidgetItem *ClientDialog::selectedListItem() const
{
    const QList<QListWidgetItem *> selected = ui->ClientlistWidget->selectedItems();
    // With several items selected, only the first one counts.
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

const clientStruct *ClientDialog::findClient(int clientid) const
{
    return mainWindow->findClient(clientid);
}

void ClientDialog::clearListSelection()
{
    ui->ClientlistWidget->clearSelection();
    // clearSelection leaves the current item set, so the current item is reset as well.
    ui->ClientlistWidget->setCurrentItem(nullptr);
}

// Found by id rather than by the item's text: two entries may read the same.
void ClientDialog::makeCurrentInList(int clientid)
{
    QListWidget *list = ui->ClientlistWidget;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(Qt::UserRole).toInt() == clientid) {
            list->setCurrentItem(item);
            list->scrollToItem(item);
            return;
        }
    }
}

void ClientDialog::showClient(const clientStruct &client)
{
    // The client is stored first because SelectParentClient fills the form from selectedClient.
    selectedClient = client;
    SelectParentClient();
    mainWindow->setClientPageClient(selectedClient.clientid);
}

// ---------------------------------------------------------------------------------------------
// Create, update, delete

bool ClientDialog::checkEmail()
{
    QLineEdit *email = ui->ClientEmaillineEdit;
    // An empty address is accepted.
    if (email->text().isEmpty())
        return true;
    // hasAcceptableInput applies the regular-expression validator set in the constructor.
    if (!email->hasAcceptableInput()) {
        email->setStyleSheet(QStringLiteral("QLineEdit { color: red;}"));
        MessageBox::inform(this, tr("Client email Error"), tr("Client email format error!"));
        return false;
    }
    email->setStyleSheet(QStringLiteral("QLineEdit { color: black;}"));
    return true;
}

bool ClientDialog::checkReference(int clientid)
{
    const QString reference = ui->ClientReferencelineEdit->text();
    if (reference.isEmpty()) {
        MessageBox::inform(this, tr("Client Reference Error"), tr("Client Reference cannot be NULL!"));
        // An empty reference is replaced by the suggested one, so the next attempt already has a
        // value.
        SetDefaultClientReference();
        return false;
    }
    // Creating passes -1 here, and updating passes the client's own id.
    if (mainWindow->dbManager->IsClientReferenctExit(userId, clientid, reference)) {
        MessageBox::inform(this, tr("Client Reference Error"), tr("Duplicated Client Reference!"));
        return false;
    }
    return true;
}

clientStruct ClientDialog::recordFromForm() const
{
    clientStruct record;
    // userid comes from the practitioner whose list was loaded; every caller has already confirmed
    // through activeUserId that this is still the logged-in one.
    record.userid = userId;
    record.name = ui->ClientNamelineEdit->text();
    record.gender = ui->ClientSexcombo->currentIndex();
    record.birthday = ui->ClientBirthdaydateEdit->date().toString(FileStore::dateFormat());
    record.address = ui->ClientAddresstextEdit->toPlainText();
    record.phone = ui->ClientPhonelineEdit->text();
    record.mobile = ui->ClientMobilelineEdit->text();
    record.email = ui->ClientEmaillineEdit->text();
    record.clientreference = ui->ClientReferencelineEdit->text();
    return record;
}

void ClientDialog::on_CreateClient_clicked()
{
    if (activeUserId() < 0)
        return;
    // A selected entry means the form shows an existing client, so creating would only add a copy
    // of it.
    if (selectedListItem()) {
        MessageBox::inform(this, tr("Client Error"),
                    tr("You have selected a client for modification, please use \"Update Client button\"!"));
        return;
    }
    if (ui->ClientNamelineEdit->text().isEmpty()) {
        MessageBox::inform(this, tr("Client Name Error"), tr("Client name cannot be NULL!"));
        return;
    }
    if (!checkEmail() || !checkReference(-1))
        return;

    // Checked once, so the record's photopath and the copy below agree on whether there is a
    // photograph.
    const bool withPhoto = isUsablePicture(pendingPhotoPath);
    clientStruct record = recordFromForm();
    // Only the file name is stored; the file itself is copied into the client's folder.
    record.photopath = withPhoto ? QFileInfo(pendingPhotoPath).fileName() : QString();
    record.creationdate = QDate::currentDate().toString(FileStore::dateFormat());
    int newId = -1;
    if (!mainWindow->dbManager->AddClient(record, newId))
        return;

    // A folder left over from an earlier database is never written into.
    const QString folder = mainWindow->clientFolderPath(newId);
    // mkdir runs only when the folder is absent. If the folder exists or mkdir fails, the client
    // stays saved with neither the photograph copied nor the subfolders made.
    if (!QFileInfo::exists(folder) && QDir().mkdir(folder)) {
        if (withPhoto)
            FileStore::copyToNewFile(pendingPhotoPath, folder + QLatin1Char('/') + record.photopath);
        QDir dir(folder);
        for (const char *sub : {"iris", "skin", "hair", "report"})
            dir.mkdir(QLatin1String(sub));
    }

    // Reloaded before DisplayClient, which looks the new client up by reference in the main
    // window's clientList.
    mainWindow->PopulateClients();
    DisplayClient(record.clientreference);
    mainWindow->SelectClientId(newId, true);
}

void ClientDialog::on_UpdateClient_clicked()
{
    if (activeUserId() < 0)
        return;
    // A list entry can stay highlighted after a search has cleared the form; without a client on
    // display there is nothing to update.
    if (!selectedListItem() || selectedClient.clientid < 0) {
        MessageBox::inform(this, tr("Update Client Error"), tr("Please select a client for modification!"));
        return;
    }
    if (ui->ClientNamelineEdit->text().isEmpty()) {
        MessageBox::inform(this, tr("Client Name Error"), tr("Client name cannot be NULL!"));
        return;
    }
    if (!checkEmail() || !checkReference(selectedClient.clientid))
        return;

    // Starts from the stored name, so a missing or unusable new photograph, or a failed copy,
    // keeps the old one.
    QString photopath = photoFileName;
    if (!pendingPhotoPath.isEmpty() && isUsablePicture(pendingPhotoPath)) {
        const QString folder = mainWindow->clientFolderPath(selectedClient.clientid);
        // For example, client 42 with a chosen .jpg file is stored as 000042.jpg.
        const QString targetName = paddedId(selectedClient.clientid) + QLatin1Char('.') + QFileInfo(pendingPhotoPath).suffix();
        // The old photograph is replaced only by a complete copy: a failed copy keeps it.
        if (FileStore::copyToNewFile(pendingPhotoPath, folder + QLatin1Char('/') + targetName, nullptr,
                                     FileStore::IfExists::Replace))
            photopath = targetName;
    }

    clientStruct record = recordFromForm();
    record.clientid = selectedClient.clientid;
    record.photopath = photopath;
    if (!mainWindow->dbManager->UpdateClient(record))
        return;
    mainWindow->PopulateClients();
    DisplayClient(record.clientreference);
}

void ClientDialog::on_DeleteClient_clicked()
{
    if (activeUserId() < 0)
        return;
    // Deleting needs a highlighted entry, a name on the form and a client on show.
    if (!selectedListItem() || ui->ClientNamelineEdit->text().isEmpty() || selectedClient.clientid < 0) {
        MessageBox::warn(this, tr("Delete Client Error"), tr("You have not yet selected a client!"));
        return;
    }
    if (!MessageBox::askYesNo(this, tr("Delete Client"),
                              MessageBox::withValue(tr("Do you want to delete client "), selectedClient.name,
                                                    QStringLiteral("?"))))
        return;
    if (!mainWindow->dbManager->DeleteClient(selectedClient.clientid))
        return;
    // Form, state and selection are emptied before the reload, so nothing still points at the
    // deleted client.
    Clearinput();
    ResetSelectedClient();
    clearListSelection();
    ui->ClientNamelineEdit->setFocus();
    mainWindow->PopulateClients();
}

void ClientDialog::on_ResetClient_clicked()
{
    Clearinput();
    ResetSelectedClient();
    clearListSelection();
    ui->ClientNamelineEdit->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Choosing a client

void ClientDialog::on_ClientlistWidget_itemClicked(QListWidgetItem *item)
{
    // Everything is emptied first, so an entry whose id is no longer in clientList leaves a blank
    // form.
    Clearinput();
    ResetSelectedClient();
    if (const clientStruct *client = findClient(item->data(Qt::UserRole).toInt()))
        showClient(*client);
}

void ClientDialog::on_ClientlistWidget_itemDoubleClicked(QListWidgetItem *item)
{
    const clientStruct *client = findClient(item->data(Qt::UserRole).toInt());
    if (!client)
        return;
    showClient(*client);
    // Beyond what a single click does, a double click also hands the client to the main window
    // through SelectClientId.
    mainWindow->SelectClientId(selectedClient.clientid, true);
}

void ClientDialog::on_selectCurrentClient_clicked()
{
    QListWidgetItem *item = selectedListItem();
    // Requires the current practitioner and a selected entry, and then acts as a double click on
    // that entry.
    if (activeUserId() < 0 || !item)
        return;
    on_ClientlistWidget_itemDoubleClicked(item);
}

void ClientDialog::DisplayClient(const QString &reference)
{
    Clearinput();
    ResetSelectedClient();
    if (reference.isEmpty())
        return;
    // Every client with this reference is shown in turn, so when references are duplicated the
    // last one stays on show.
    for (const clientStruct &client : std::as_const(mainWindow->clientList)) {
        if (client.clientreference != reference)
            continue;
        showClient(client);
        mainWindow->SelectClientId(client.clientid, false);
        makeCurrentInList(client.clientid);
    }
}

// ---------------------------------------------------------------------------------------------
// Photo sources

void ClientDialog::on_TakeClientPhoto_clicked()
{
    // Nothing happens without a camera. Otherwise the capture panel opens with the page's title
    // and with capture enabled.
    if (!mainWindow->cameraConnected)
        return;
    mainWindow->ShowCaptureView(true, tr("Take Client Photo"));
    mainWindow->captureView->EnableCapture(true);
}

void ClientDialog::on_SelectClientPhoto_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Logo Image file"), QDir::currentPath(),
                                                      tr("Image files (*.jpg *.png)"));
    if (path.isEmpty())
        return;
    // The file is only held as pending here; it is copied into the client's folder when the client
    // is created or updated.
    pendingPhotoPath = path;
    LoadSelectedPic(false);
}

// ---------------------------------------------------------------------------------------------
// Search

void ClientDialog::SearchClientParamters(const QString &text)
{
    searchIndex = -1;
    searchResults.clear();
    Clearinput();
    ResetSelectedClient();

    // Compiled once for the whole list; a pattern that does not compile matches nothing.
    const QRegularExpression pattern(text);
    // For example, "ann" matches "Joanna" because match searches anywhere in the text and is
    // case-sensitive.
    if (!pattern.isValid())
        return;
    for (const clientStruct &client : std::as_const(mainWindow->clientList)) {
        if (pattern.match(client.name).hasMatch())
            searchResults.append(client);
        // A client whose name and reference both match is appended twice, so stepping through the
        // results visits it twice.
        if (pattern.match(client.clientreference).hasMatch())
            searchResults.append(client);
    }
}

void ClientDialog::forgetSearch()
{
    searchIndex = -1;
    searchResults.clear();
    Clearinput();
    ResetSelectedClient();
}

void ClientDialog::stepSearch(int step)
{
    const QString text = ui->SearchlineEdit->text();
    if (text.isEmpty()) {
        forgetSearch();
        return;
    }
    // The search runs again only when the text has changed; otherwise the same results are stepped
    // through.
    if (text != lastSearchText) {
        lastSearchText = text;
        SearchClientParamters(text);
    }
    if (searchResults.isEmpty())
        return;
    // The index is clamped at both ends. From -1, both Next and Previous give 0, and with 3
    // results Next stops at 2.
    searchIndex = qBound(0, searchIndex + step, int(searchResults.size()) - 1);
    DiaplaySearch(searchIndex);
}

void ClientDialog::on_NextSearch_clicked()
{
    stepSearch(1);
}

void ClientDialog::on_PreviousSearch_clicked()
{
    stepSearch(-1);
}

void ClientDialog::DiaplaySearch(int index)
{
    if (index < 0 || index >= searchResults.size())
        return;
    Clearinput();
    ResetSelectedClient();
    // The client is looked up again by id, so the form shows the current record rather than the
    // copy taken when the search ran.
    const clientStruct *client = findClient(searchResults.at(index).clientid);
    if (!client)
        return;
    showClient(*client);
    makeCurrentInList(client->clientid);
}

void ClientDialog::on_ClearSearch_clicked()
{
    // lastSearchText is cleared so that typing the same text again runs the search anew.
    lastSearchText.clear();
    ui->SearchlineEdit->clear();
    forgetSearch();
}

// ---------------------------------------------------------------------------------------------
// Field buttons and the birthday

void ClientDialog::on_ClearClientName_clicked()
{
    ui->ClientNamelineEdit->clear();
}

void ClientDialog::on_ClearClientAddress_clicked()
{
    ui->ClientAddresstextEdit->clear();
}

void ClientDialog::on_ClearClientEmail_clicked()
{
    ui->ClientEmaillineEdit->clear();
    ui->ClientEmaillineEdit->setStyleSheet(QStringLiteral("QLineEdit { color: black;}"));
}

void ClientDialog::on_ClearClientPhone_clicked()
{
    ui->ClientPhonelineEdit->clear();
}

void ClientDialog::on_ClearClientMobile_clicked()
{
    ui->ClientMobilelineEdit->clear();
}

void ClientDialog::on_ClearClientReference_clicked()
{
    // Restores the suggested reference rather than emptying the field, because an empty reference
    // is refused.
    SetDefaultClientReference();
}

void ClientDialog::on_ClientBirthdaycalendarWidget_clicked(const QDate &date)
{
    // Changing the date emits dateChanged, which recalculates the age.
    ui->ClientBirthdaydateEdit->setDate(date);
}

void ClientDialog::on_ClientBirthdaycalendarWidget_currentPageChanged(int, int)
{
    // The age is recomputed from the date edit, not from the month the calendar shows.
    CalAge();
}

void ClientDialog::on_ClientBirthdaydateEdit_dateChanged(const QDate &)
{
    CalAge();
}
