#include "irisdialog.h"

#include "mainwindow.h"

IrisDialog::IrisDialog(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("IrisDialog"));
    setMinimumSize(1280, 600);
}

IrisDialog::~IrisDialog() = default;

void IrisDialog::SetAll(int clientId)
{
    Q_UNUSED(clientId)
}

void IrisDialog::ResetAll()
{
}

void IrisDialog::PopulateRightIris()
{
}

void IrisDialog::PopulateLeftIris()
{
}

void IrisDialog::LoadRightIrisPic()
{
}

void IrisDialog::LoadLeftIrisPic()
{
}

void IrisDialog::SwitchToRightImageCapture()
{
}
