#include "analysisiris.h"

#include "mainwindow.h"

AnalysisIris::AnalysisIris(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("AnalysisIris"));
    setMinimumSize(1280, 600);
}

AnalysisIris::~AnalysisIris() = default;

void AnalysisIris::SetAll(int clientId)
{
    Q_UNUSED(clientId)
}

void AnalysisIris::ResetAll()
{
}

void AnalysisIris::ResetAnalysis()
{
}
