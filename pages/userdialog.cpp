#include "userdialog.h"

#include "mainwindow.h"

UserDialog::UserDialog(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("UserDialog"));
}

UserDialog::~UserDialog() = default;

int UserDialog::PopulateUserList()
{
    return int(mainWindow->userList.size());
}

void UserDialog::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
}
