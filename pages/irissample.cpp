#include "irissample.h"

#include "mainwindow.h"

IrisSample::IrisSample(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("IrisSample"));
    setMinimumSize(1280, 600);
}

IrisSample::~IrisSample() = default;

void IrisSample::init()
{
}

void IrisSample::initSymptom()
{
}

void IrisSample::ResetAll()
{
}
