#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "userstruct.h"

class MainWindow;
class QListWidgetItem;

namespace Ui {
class UserDialog;
}

// The administrator's page: the practice's accounts, the practice logo, the interface language
// and the language reports are written in. Works on the main window's userList and writes
// through the database manager.
class UserDialog : public QWidget
{
    Q_OBJECT
public:
    explicit UserDialog(MainWindow *parent);
    ~UserDialog() override;

    int PopulateUserList();
    void setFocus();
    void LoadSelectedLogo(bool clear);
    void ResetUser();

    Ui::UserDialog *ui;
    MainWindow *mainWindow;
    QListWidgetItem *currentItem = nullptr;
    userStruct selectedUser;
    QImage logoPreviewImage;
    QString pendingLogoPath;

public slots:
    void on_CreateUser_clicked();
    void on_UpdateUser_clicked();
    void on_DeleteUser_clicked();
    void on_ResetUser_clicked();
    void on_ClearName_clicked();
    void on_ClearLoginname_clicked();
    void on_ClearPassword_clicked();
    void on_ClearConfirmPassword_clicked();
    void on_SelectLogo_clicked();
    void on_ConfirmLogo_clicked();
    void on_ResetLogo_clicked();
    void on_UserlistWidget_itemClicked(QListWidgetItem *item);
    void on_LanguageComboBox_currentTextChanged(const QString &text);
    // The language reports are written in; stored at once and used from the next report on.
    void on_ReportLanguageCombo_currentIndexChanged(int index);
    // Whole-practice backup and restore (userdialogbackup.cpp).
    void on_BackupPractice_clicked();
    void on_RestorePractice_clicked();

private:
    void clearBoxes();
    bool checkPasswords();
};
