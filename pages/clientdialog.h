/*
 * Declares the client register page, a widget built from a designer form and tied to the main
 * window. Its state is kept in public fields: the photograph, the selected client and the search
 * position. Its slots follow Qt's on_<object>_<signal> naming, so the form's buttons, list,
 * calendar and date edit connect to them by name when the form is set up.
 */
#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include "clientstruct.h"

class MainWindow;
class QListWidgetItem;

namespace Ui {
class ClientDialog;
}

// The register of the logged-in practitioner's clients: list, search, the client form with its
// photograph, and the choice of the current client. Reads only the main window's clientList
// (the practitioner's own clients) and writes through the database manager.
class ClientDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ClientDialog(MainWindow *parent);
    ~ClientDialog() override;

    int PopulateClientList();
    void LoadClientPic(const QString &path, bool male, bool clear);
    void LoadSelectedPic(bool clear);
    void setFocus();

    void SetDefaultClientReference();
    void Clearinput();
    void ResetSelectedClient();
    void SelectParentClient();
    void CalAge();
    void SearchClientParamters(const QString &text);
    void DiaplaySearch(int index);
    void DisplayClient(const QString &reference);

    QString photoFileName;
    QString pendingPhotoPath;
    Ui::ClientDialog *ui;
    MainWindow *mainWindow;
    // Held by value, so it is a copy of the record and not a reference into any list.
    clientStruct selectedClient;
    bool isMale = true;
    int userId = -1;
    QImage photoImage;
    QString lastSearchText;
    int searchIndex = -1;
    // Holds whole clientStruct values rather than pointers, so a result stays readable even if the
    // list it was taken from changes.
    QList<clientStruct> searchResults;

public slots:
    void on_CreateClient_clicked();
    void on_UpdateClient_clicked();
    void on_DeleteClient_clicked();
    void on_ResetClient_clicked();
    void on_ClientlistWidget_itemClicked(QListWidgetItem *item);
    void on_ClientlistWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_selectCurrentClient_clicked();
    void on_TakeClientPhoto_clicked();
    void on_SelectClientPhoto_clicked();
    void on_NextSearch_clicked();
    void on_PreviousSearch_clicked();
    void on_ClearSearch_clicked();
    void on_ClearClientName_clicked();
    void on_ClearClientAddress_clicked();
    void on_ClearClientEmail_clicked();
    void on_ClearClientPhone_clicked();
    void on_ClearClientMobile_clicked();
    void on_ClearClientReference_clicked();
    void on_ClientBirthdaycalendarWidget_clicked(const QDate &date);
    void on_ClientBirthdaycalendarWidget_currentPageChanged(int year, int month);
    void on_ClientBirthdaydateEdit_dateChanged(const QDate &date);

private:
    int activeUserId() const;
    QListWidgetItem *selectedListItem() const;
    const clientStruct *findClient(int clientid) const;
    void clearListSelection();
    void makeCurrentInList(int clientid);
    void showClient(const clientStruct &client);
    bool checkEmail();
    bool checkReference(int clientid);
    clientStruct recordFromForm() const;
    void stepSearch(int step);
    void forgetSearch();
};
