#include "importiris.h"

#include "mainwindow.h"

ImportIris::ImportIris(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("ImportIris"));
    setMinimumSize(1280, 600);
}

ImportIris::~ImportIris() = default;

void ImportIris::SetAll(int clientId)
{
    Q_UNUSED(clientId)
}

void ImportIris::ResetAll()
{
}
