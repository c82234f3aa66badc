#include "analysisiris.h"

#include <QDate>

#include "filestore.h"
#include "mainwindow.h"
#include "reportdialog.h"
#include "reportgenerator.h"
#include "reportlanguage.h"

namespace {

// The findings as the report's language has them: read again from the knowledge base in that
// language, with the colour and pattern named in it. The analysis itself (its tool tips and the
// findings kept on the page) stays in the interface language.
QList<resultIrisStruct> inLanguage(const QList<resultIrisStruct> &findings, DbManager &db,
                                   const ReportLanguage &language)
{
    if (language.followsInterface())
        return findings;
    QList<resultIrisStruct> written;
    written.reserve(findings.size());
    for (const resultIrisStruct &finding : findings) {
        const char *colour = AnalysisIris::colourSource(finding.colourIndex);
        const char *pattern = AnalysisIris::patternSource(finding.patternIndex);
        resultIrisStruct again;
        if (colour && pattern)
            again = AnalysisIris::readFinding(db, finding.zoneTable, language.knowledgeKey(), finding.colourIndex,
                                              finding.patternIndex);
        // A finding of unknown origin, or a knowledge base without that language for the zone,
        // keeps the texts the practitioner confirmed rather than leaving the report empty.
        if (again.location.isEmpty()) {
            written.append(finding);
            continue;
        }
        again.colour = language.translate("AnalysisIris", colour);
        again.pattern = language.translate("AnalysisIris", pattern);
        written.append(again);
    }
    return written;
}

} // namespace

// Writes the client's report from the confirmed findings, in the report language chosen on the
// user page. A report that cannot be written keeps both lists, so the practitioner is told why and
// a later Finish Analysis writes them.
void AnalysisIris::generateHtmlReport()
{
    if (!session.hasFindings())
        return;
    // The client whose photographs are analysed; look it up by id so the report never names
    // another client than the folder it is filed in.
    const clientStruct *analysed = mainWindow->findClient(clientId);
    const clientStruct client = analysed ? *analysed : mainWindow->selectedClient;
    const int age = mainWindow->calAge(QDate::fromString(client.birthday, FileStore::dateFormat()));
    const ReportLanguage language(mainWindow->reportLanguage, mainWindow->languageName);
    DbManager &db = *mainWindow->dbManager;
    const ReportGenerator::Result result = ReportGenerator::generate(
        mainWindow->dataRootPath, client, age, rightImagePath, leftImagePath, inLanguage(session.rightResults, db, language),
        inLanguage(session.leftResults, db, language), QDateTime::currentDateTime(), language);
    if (!result.written) {
        ReportDialog::warnReportNotWritten(this, result.error);
        return;
    }
    reportFilePath = result.path;
    mainWindow->reportDialog->PopulateReport();
    session.rightResults.clear();
    session.leftResults.clear();
}
