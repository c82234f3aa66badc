#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

#include "clientreportdatastruct.h"
#include "reportlanguage.h"
#include "resultirisstruct.h"

// Writes one analysis report as an HTML file, in a single pass: the constructor creates the file
// (never replacing one), then writeHeader(), writeIris() and writeEnd() once each, in that order.
// Pictures are referred to relative to the report's own folder, so the file belongs in a client's
// report folder, two levels below the data root.
//
// Every value from the records is escaped, so a name such as "Ann <i>&amp;</i>" reads exactly so
// in the report instead of changing its markup.
//
// The report's own labels and its disclaimer are written in the report's language, which also
// names the fonts and, for Persian, turns the whole report right to left. The header's lines and
// the findings arrive already in that language.
class HtmlWriter
{
    Q_DECLARE_TR_FUNCTIONS(HtmlWriter)

public:
    HtmlWriter(const QString &reportPath, const clientReportDataStruct &data,
               const ReportLanguage &reportLanguage = ReportLanguage());
    ~HtmlWriter();
    HtmlWriter(const HtmlWriter &) = delete;
    HtmlWriter &operator=(const HtmlWriter &) = delete;

    void writeHeader();
    // `first` is written under the right eye, `second` under the left eye.
    void writeIris(const QList<resultIrisStruct> &first, const QList<resultIrisStruct> &second);
    // Closes the file once its last byte is on the disk.
    void writeEnd();

    // The file could not be created, or a write or the final flush failed: the file on disk
    // is not the whole report. errorString() says why.
    bool failed() const { return hasFailed; }
    QString errorString() const { return error; }

    QString path;
    clientReportDataStruct header;
    QFile file;
    ReportLanguage language;

private:
    QString label(const char *source) const;
    void write(const QString &markup);
    void write(const char *markup);
    void flushPending();
    // `caption` is markup already: an escaped label.
    void writeIrisLabel(const QString &caption, const QString &irisPath, bool otherPresent);
    void writeIrisPicture(const QString &irisPath, bool otherPresent);
    void writeFindings(const QList<resultIrisStruct> &findings);
    void fail(const QString &reason);

    static constexpr qsizetype flushThreshold = 256 * 1024;
    QString pending;
    bool hasFailed = false;
    QString error;
};
