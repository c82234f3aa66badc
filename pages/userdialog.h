#pragma once

#include <QWidget>

class MainWindow;

// The administrator's page: accounts, practice logo and interface language.
class UserDialog : public QWidget
{
    Q_OBJECT
public:
    explicit UserDialog(MainWindow *parent);
    ~UserDialog() override;

    int PopulateUserList();
    void setFocus();

    MainWindow *mainWindow;
};
