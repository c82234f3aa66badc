#include "htmlwriter.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "filestore.h"

namespace {

const char *const tableOpen = "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n";
const char *const findingsTableOpen = "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"2\">\n<tbody>\n";

// Text from the records, escaped for element content and for double-quoted attribute values.
QString text(const QString &value)
{
    // Most texts hold nothing to escape; they are shared as they are instead of copied.
    for (const QChar c : value) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"'))
            return value.toHtmlEscaped();
    }
    return value;
}

// A relative picture reference for a src attribute. A file name may hold characters that a URL
// reads as its own ("#" starts a fragment, "?" a query, "%" an escape); they are percent-encoded
// so the reference still names the file, then the whole is escaped for the attribute.
QString source(const QString &relativePath)
{
    QString encoded;
    encoded.reserve(relativePath.size());
    for (const QChar c : relativePath) {
        if (c == QLatin1Char('%'))
            encoded += QLatin1String("%25");
        else if (c == QLatin1Char('#'))
            encoded += QLatin1String("%23");
        else if (c == QLatin1Char('?'))
            encoded += QLatin1String("%3F");
        else
            encoded += c;
    }
    return encoded.toHtmlEscaped();
}

} // namespace

HtmlWriter::HtmlWriter(const QString &reportPath, const clientReportDataStruct &data,
                       const ReportLanguage &reportLanguage)
    : path(reportPath), header(data), file(reportPath), language(reportLanguage)
{
    // NewOnly: an existing report is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
        fail(file.errorString());
}

HtmlWriter::~HtmlWriter()
{
    if (file.isOpen()) {
        flushPending();
        file.close();
    }
}

void HtmlWriter::fail(const QString &reason)
{
    if (!hasFailed) {
        hasFailed = true;
        error = reason;
    }
}

QString HtmlWriter::label(const char *source) const
{
    return text(language.translate("HtmlWriter", source));
}

void HtmlWriter::write(const QString &markup)
{
    pending += markup;
    if (pending.size() >= flushThreshold)
        flushPending();
}

void HtmlWriter::write(const char *markup)
{
    pending += QLatin1String(markup);
    if (pending.size() >= flushThreshold)
        flushPending();
}

void HtmlWriter::flushPending()
{
    // The document is collected as text and converted to UTF-8 in large pieces: one conversion and
    // one write per piece costs a fraction of one per fragment.
    const QByteArray bytes = pending.toUtf8();
    pending.clear();
    if (file.write(bytes) != bytes.size())
        fail(file.errorString());
}

void HtmlWriter::writeHeader()
{
    if (!file.isOpen())
        return;
    write("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
          "\"http://www.w3.org/TR/html4/loose.dtd\">\n");
    write("<html>\n<head>\n");
    write("<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">\n");
    write("<title>Analysis Report</title>\n");
    write("<style type=\"text/css\"> \nbody { \nmax-width: 650px; \nmargin: 0px 0px; \nfont-size: 12px; \n");
    write(QLatin1String("font-family: ") + language.fontFamilies() + QLatin1String("; \n"));
    write("padding: 5px 5px 5px 5px;\n} \n</style>\n");
    // The direction is the body's, so that every block of the report inherits it, nested tables too.
    write(language.rightToLeft() ? "</head>\n<body dir=\"rtl\">\n" : "</head>\n<body>\n");
    write(tableOpen);
    write("<tbody>\n<tr>\n<td>\n");

    write(tableOpen);
    write("<tbody>\n<tr>\n");
    write(QLatin1String("<td width=\"25%\"><img class=\"center\" src=\"") + source(QLatin1String("../../data/") + header.logoFile)
          + QLatin1String("\" alt=\"\" height=\"60\" border=\"0\"></td>\n"));
    write(QLatin1String("<td valign=\"middle\" style=\"font-size:30px\">\n") + text(header.title) + QLatin1String("\n</td>\n"));
    write("</tr>\n</tbody>\n</table>\n");

    write(tableOpen);
    write("<tbody>\n<tr>\n");
    write(QLatin1String("<td width=\"25%\" rowspan=\"4\"><img class=\"center\" src=\"") + source(QLatin1String("../../") + header.clientPicture)
          + QLatin1String("\" alt=\"\" height=\"80\" border=\"0\"></td>\n"));
    write(QLatin1String("<td>") + text(header.reference) + QLatin1String("</td>\n</tr>\n"));
    write(QLatin1String("<tr>\n<td>") + text(header.client) + QLatin1String("</td>\n</tr>\n"));
    write(QLatin1String("<tr>\n<td>") + text(header.gender) + QLatin1String("</td>\n</tr>\n"));
    write(QLatin1String("<tr>\n<td>") + text(header.age) + QLatin1String("</td>\n</tr>\n"));
    write(QLatin1String("<tr>\n<td>") + text(header.reportDate) + QLatin1String("</td>\n</tr>\n</tbody>\n</table>\n"));

    write(tableOpen);
    write(QLatin1String("<tbody>\n<tr>\n<td><span style=\"color: red\">") + text(header.notice)
          + QLatin1String("</span></td>\n</tr>\n"));
    // Once per report, in a box, before any finding: what every finding would otherwise repeat.
    // The box is the cell's own border, so the report keeps its tables and its bordered ones
    // remain the findings alone.
    write(QLatin1String("<tr>\n<td style=\"border: 1px solid #555555; padding: 6px\">")
          + label(QT_TR_NOOP("An iris reading is not a diagnosis, and an iris sign is not an illness by itself. "
                             "If you have complaints, or before you change a treatment, see a doctor."))
          + QLatin1String("</td>\n</tr>\n"));
    write("</tbody>\n</table>\n");
    write("<hr width=\"100%\">\n");
}

void HtmlWriter::writeIrisLabel(const QString &caption, const QString &irisPath, bool otherPresent)
{
    const QFileInfo info(irisPath);
    // An invalid birth time (a file system that does not record it) gives an empty date.
    const QString created = info.birthTime().toString(FileStore::dateFormat());
    write((otherPresent ? QLatin1String("<td width=\"50%\">") : QLatin1String("<td width=\"100%\">")) + caption
          + text(info.baseName()) + QLatin1String(" (") + text(created) + QLatin1String(")</td>\n"));
}

void HtmlWriter::writeIrisPicture(const QString &irisPath, bool otherPresent)
{
    write((otherPresent ? QLatin1String("<td width=\"50%\"><img src=\"") : QLatin1String("<td width=\"100%\"><img src=\""))
          + source(QLatin1String("../iris/") + QFileInfo(irisPath).fileName())
          + QLatin1String("\" alt=\"\" width=\"160\" border=\"0\"></td>\n"));
}

void HtmlWriter::writeIris(const QList<resultIrisStruct> &first, const QList<resultIrisStruct> &second)
{
    if (!file.isOpen())
        return;
    const QString &right = header.rightIrisFile;
    const QString &left = header.leftIrisFile;

    write(tableOpen);
    write("<tbody>\n<tr>\n");
    if (!right.isEmpty())
        writeIrisLabel(label(QT_TR_NOOP("Right Iris File : ")), right, !left.isEmpty());
    if (!left.isEmpty())
        writeIrisLabel(label(QT_TR_NOOP("Left Iris File : ")), left, !right.isEmpty());
    write("</tr>\n<tr>\n");
    if (!right.isEmpty())
        writeIrisPicture(right, !left.isEmpty());
    if (!left.isEmpty())
        writeIrisPicture(left, !right.isEmpty());
    write("</tr>\n</tbody>\n</table>\n");

    const bool twoColumns = !first.isEmpty() && !second.isEmpty();
    if (!first.isEmpty()) {
        if (twoColumns)
            write("<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n<tr>\n"
                  "<td width=\"50%\" valign=\"top\">");
        write(findingsTableOpen);
        writeFindings(first);
        write("</tbody>\n</table>\n");
        if (twoColumns)
            write("</td>\n<td width=\"50%\" valign=\"top\">\n");
    }
    if (!second.isEmpty()) {
        write(findingsTableOpen);
        writeFindings(second);
        write("</tbody>\n</table>\n");
    }
    if (twoColumns)
        write("</td>\n</tr>\n</tbody>\n</table>");
}

void HtmlWriter::writeFindings(const QList<resultIrisStruct> &findings)
{
    // The labels are looked up and escaped once per list, not once per finding.
    const QString item = label(QT_TR_NOOP("Item : "));
    const QString location = label(QT_TR_NOOP("Location : "));
    const QString pattern = label(QT_TR_NOOP("Pattern : "));
    const QString colour = label(QT_TR_NOOP("Colour : "));
    const QString reading = label(QT_TR_NOOP("Reading : "));
    const QString precautions = label(QT_TR_NOOP("Precautions : "));
    const QString healthAdvice = label(QT_TR_NOOP("Health advice : "));
    const QString furtherAdvice = label(QT_TR_NOOP("Further advice : "));
    const QLatin1String nextRow("</td>\n</tr>\n<tr>\n<td>\n");
    const QLatin1String listOpen("\n<ul>\n<li>\n");
    const QLatin1String listClose("\n</li>\n</ul>\n");

    int number = 0;
    for (const resultIrisStruct &finding : findings) {
        ++number;
        pending += QLatin1String("<tr>\n<td>\n") + item + QString::number(number) + QLatin1Char('\n');
        pending += nextRow;
        pending += location + text(finding.location) + QLatin1String("<br>\n") + pattern + text(finding.pattern)
                   + QLatin1String("<br>\n") + colour + text(finding.colour) + QLatin1Char('\n');
        pending += nextRow;
        pending += reading + listOpen + text(finding.symptom) + listClose;
        pending += nextRow;
        pending += precautions + listOpen + text(finding.precautions) + listClose;
        pending += nextRow;
        pending += healthAdvice + listOpen + text(finding.healthAdvice) + listClose;
        pending += nextRow;
        pending += furtherAdvice + listOpen + text(finding.furtherAdvice) + listClose;
        pending += QLatin1String("</td>\n</tr>\n");
        if (pending.size() >= flushThreshold)
            flushPending();
    }
}

void HtmlWriter::writeEnd()
{
    if (!file.isOpen())
        return;
    write("</td>\n</tr>\n</tbody>\n</table>\n</body>\n</html>\n");
    flushPending();
    // The report counts as written only once it is on the disk, not in a cache a power cut can lose.
    if (!file.flush())
        fail(file.errorString());
    else if (::fsync(file.handle()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
}
