#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include "clientreportdatastruct.h"
#include "clientstruct.h"
#include "reportlanguage.h"
#include "resultirisstruct.h"

// Turns a finished analysis into the client's report file: the report header from the client
// record, then the file written by HtmlWriter. The report is written beside its final name and
// published under it only when complete, and never over an existing report, so a failure leaves
// no half file behind and the caller still holds the findings to try again.
class ReportGenerator
{
    Q_DECLARE_TR_FUNCTIONS(ReportGenerator)

public:
    struct Result
    {
        bool written = false;
        // The report's path; when it was not written, the name it was to have.
        QString path;
        // Why it was not written; empty when written, or when there was nothing to write.
        QString error;
        // The header the report was (or was to be) written with.
        clientReportDataStruct header;
    };

    // The logo every report shows: the built-in one, which the program keeps in the data folder.
    static QString reportLogoFile();

    // The client's picture relative to the data root: the client's own photograph when its file is
    // there, otherwise the default picture of the client's gender ("data/female.png" for gender 1,
    // "data/male.png" for any other).
    static QString clientPicture(const clientStruct &client, const QString &dataRoot);

    // The header of a report generated at `when`, with every label in the report's language.
    static clientReportDataStruct reportHeader(const clientStruct &client, int age, const QString &dataRoot,
                                               const QString &rightIrisPath, const QString &leftIrisPath,
                                               const QDateTime &when,
                                               const ReportLanguage &language = ReportLanguage());

    // Writes the report named after `when` into `reportFolder`. Both lists empty: nothing is written
    // and no error is given. The findings are written as they are: already in the report's language.
    static Result writeReport(const QString &reportFolder, const clientReportDataStruct &header,
                              const QList<resultIrisStruct> &rightFindings,
                              const QList<resultIrisStruct> &leftFindings, const QDateTime &when,
                              const ReportLanguage &language = ReportLanguage());

    // The whole generation for one client: header, then the report in the client's report folder.
    // `when` is taken once and names the file and dates the report.
    static Result generate(const QString &dataRoot, const clientStruct &client, int age,
                           const QString &rightIrisPath, const QString &leftIrisPath,
                           const QList<resultIrisStruct> &rightFindings,
                           const QList<resultIrisStruct> &leftFindings,
                           const QDateTime &when = QDateTime::currentDateTime(),
                           const ReportLanguage &language = ReportLanguage());

    // The warning a page shows when a report was not written; the findings are still there.
    static QString failureTitle();
    static QString failureText(const QString &reason);
};
