#include "clientdialog.h"

#include "mainwindow.h"

ClientDialog::ClientDialog(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("ClientDialog"));
}

ClientDialog::~ClientDialog() = default;

int ClientDialog::PopulateClientList()
{
    return int(mainWindow->clientList.size());
}

void ClientDialog::LoadClientPic(const QString &path, bool isMale, bool clear)
{
    Q_UNUSED(path)
    Q_UNUSED(isMale)
    Q_UNUSED(clear)
}

void ClientDialog::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
}
