/*
 * Builds a report's header from a client record and writes the report file with HtmlWriter, first
 * under a temporary name and then published under its final one. generate runs reportHeader and
 * then writeReport, and both take one ReportLanguage, so the header and the labels HtmlWriter
 * writes share a language. writeReport checks the folder and the final name, writes the whole
 * file, and only then hands it to FileStore::publishNewFile. Every failure ends with written false
 * and a reason in Result.error. failureTitle and failureText turn that reason into the page's
 * warning.
 */
#include "reportgenerator.h"

#include <QFile>
#include <QFileInfo>

#include "filestore.h"
#include "htmlwriter.h"

QString ReportGenerator::reportLogoFile()
{
    // The file name of the built-in logo, which the main window copies into "data" at start.
    return QStringLiteral("VelumoLogo.png");
}

QString ReportGenerator::clientPicture(const clientStruct &client, const QString &dataRoot)
{
    // The photograph is looked for at dataRoot/<folder>/<photopath> but returned relative to
    // dataRoot: folder F and photopath p.jpg check "<dataRoot>/F/p.jpg" and return "F/p.jpg". An
    // empty photopath goes straight to the default picture.
    const QString folder = FileStore::clientFolderName(client.clientid);
    if (!client.photopath.isEmpty()
        && QFileInfo(dataRoot + QLatin1Char('/') + folder + QLatin1Char('/') + client.photopath).isFile())
        return folder + QLatin1Char('/') + client.photopath;
    // A photograph that has gone from the client's folder would show as a broken picture in a
    // report handed to the client: the gender's default picture stands in for it.
    return client.gender == 1 ? QStringLiteral("data/female.png") : QStringLiteral("data/male.png");
}

clientReportDataStruct ReportGenerator::reportHeader(const clientStruct &client, int age, const QString &dataRoot,
                                                     const QString &rightIrisPath, const QString &leftIrisPath,
                                                     const QDateTime &when, const ReportLanguage &language)
{
    // QT_TR_NOOP only marks the text for the translation tools and passes the English text
    // through. That English text is the key for both the Chinese translation files and the
    // ReportLabels table, so each string here must stay identical to its entry there.
    const auto label = [&language](const char *source) { return language.translate("ReportGenerator", source); };
    clientReportDataStruct header;
    header.logoFile = reportLogoFile();
    header.title = label(QT_TR_NOOP("Iridology Analysis"));
    header.client = label(QT_TR_NOOP("Client : ")) + client.name;
    header.reference = label(QT_TR_NOOP("Reference : ")) + client.clientreference;
    header.clientPicture = clientPicture(client, dataRoot);
    // Gender 1 is female and any other value is male, the same rule clientPicture uses for the
    // default picture.
    header.gender = label(QT_TR_NOOP("Gender : "))
                    + (client.gender == 1 ? label(QT_TR_NOOP("Female")) : label(QT_TR_NOOP("Male")));
    header.age = label(QT_TR_NOOP("Age : ")) + QString::number(age);
    header.notice = label(QT_TR_NOOP("Notice : This is not a medical report! It is for your reference only!"));
    // The date takes FileStore's fixed format, not the report language's own way of writing dates.
    header.reportDate = label(QT_TR_NOOP("Report Date : ")) + when.date().toString(FileStore::dateFormat());
    header.rightIrisFile = rightIrisPath;
    header.leftIrisFile = leftIrisPath;
    return header;
}

ReportGenerator::Result ReportGenerator::writeReport(const QString &reportFolder, const clientReportDataStruct &header,
                                                     const QList<resultIrisStruct> &rightFindings,
                                                     const QList<resultIrisStruct> &leftFindings, const QDateTime &when,
                                                     const ReportLanguage &language)
{
    Result result;
    result.header = header;
    // The path is set before any check, so a result that was not written still names the file it
    // was to be.
    result.path = reportFolder + QLatin1Char('/') + FileStore::reportFileName(when);
    // Nothing to write leaves written false and error empty; callers tell this apart from a
    // failure only by the empty error.
    if (rightFindings.isEmpty() && leftFindings.isEmpty())
        return result;

    if (!QFileInfo(reportFolder).isDir()) {
        result.error = tr("The client's report folder %1 is missing.").arg(reportFolder);
        return result;
    }
    if (QFileInfo::exists(result.path)) {
        result.error = tr("A report named %1 already exists.").arg(QFileInfo(result.path).fileName());
        return result;
    }

    // The braces end the writer's life before the temporary file is published or removed.
    const QString temporary = FileStore::temporaryNameFor(result.path);
    {
        HtmlWriter writer(temporary, header, language);
        writer.writeHeader();
        writer.writeIris(rightFindings, leftFindings);
        writer.writeEnd();
        // One check after all three writes covers a failure in any of them; the partial temporary
        // file is deleted so no half report stays beside the folder's reports.
        if (writer.failed()) {
            result.error = writer.errorString();
            QFile::remove(temporary);
            return result;
        }
    }
    QString error;
    if (!FileStore::publishNewFile(temporary, result.path, &error)) {
        // Another report took the name between the check above and now.
        result.error = QFileInfo::exists(result.path)
                           ? tr("A report named %1 already exists.").arg(QFileInfo(result.path).fileName())
                           : error;
        return result;
    }
    // Written is true only when publishNewFile succeeded, so path then names a complete report.
    result.written = true;
    return result;
}

ReportGenerator::Result ReportGenerator::generate(const QString &dataRoot, const clientStruct &client, int age,
                                                  const QString &rightIrisPath, const QString &leftIrisPath,
                                                  const QList<resultIrisStruct> &rightFindings,
                                                  const QList<resultIrisStruct> &leftFindings, const QDateTime &when,
                                                  const ReportLanguage &language)
{
    const clientReportDataStruct header =
        reportHeader(client, age, dataRoot, rightIrisPath, leftIrisPath, when, language);
    return writeReport(FileStore::reportFolderPath(dataRoot, client.clientid), header, rightFindings, leftFindings,
                       when, language);
}

QString ReportGenerator::failureTitle()
{
    return tr("Report not written");
}

QString ReportGenerator::failureText(const QString &reason)
{
    // The reason follows the colon as given, whether it is a writer error or one of the messages
    // from writeReport.
    return tr("The report could not be written: %1\nThe findings are kept. Finish the analysis again to write them.")
        .arg(reason);
}
