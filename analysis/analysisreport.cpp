#include "analysisiris.h"

#include <QDate>

#include "filestore.h"
#include "mainwindow.h"
#include "reportdialog.h"
#include "reportgenerator.h"

// Writes the client's report from the confirmed findings. A report that cannot be written keeps
// both lists, so the practitioner is told why and a later Finish Analysis writes them.
void AnalysisIris::generateHtmlReport()
{
    if (!session.hasFindings())
        return;
    // The client whose photographs are analysed; look it up by id so the report never names
    // another client than the folder it is filed in.
    const clientStruct *analysed = mainWindow->findClient(clientId);
    const clientStruct client = analysed ? *analysed : mainWindow->selectedClient;
    const int age = mainWindow->calAge(QDate::fromString(client.birthday, FileStore::dateFormat()));
    const ReportGenerator::Result result = ReportGenerator::generate(
        mainWindow->dataRootPath, client, age, rightImagePath, leftImagePath, session.rightResults,
        session.leftResults);
    if (!result.written) {
        ReportDialog::warnReportNotWritten(this, result.error);
        return;
    }
    reportFilePath = result.path;
    mainWindow->reportDialog->PopulateReport();
    session.rightResults.clear();
    session.leftResults.clear();
}
