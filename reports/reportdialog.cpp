#include "reportdialog.h"

#include "mainwindow.h"

ReportDialog::ReportDialog(MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("ReportDialog"));
    setMinimumSize(1280, 600);
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::SetAll(int clientId)
{
    Q_UNUSED(clientId)
}

void ReportDialog::ResetAll()
{
}

void ReportDialog::PopulateReport()
{
}
