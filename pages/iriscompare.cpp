#include "iriscompare.h"

#include "mainwindow.h"

IrisCompare::IrisCompare(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("IrisCompare"));
    setMinimumSize(1280, 600);
}

IrisCompare::~IrisCompare() = default;

void IrisCompare::SetAll(int clientId)
{
    Q_UNUSED(clientId)
}

void IrisCompare::ResetAll()
{
}
