/*
 * Tests HtmlWriter by writing real report files into a temporary folder tree and reading them back
 * as text. The helper write() drives a writer through header, both finding lists and end, and
 * returns the file's UTF-8 contents. header() and finding() build inputs whose every field can be
 * traced in the output. initTestCase must run first: it creates the client's report and iris
 * folders and the empty iris files whose birth times appear in the expected text. Several checks
 * also parse the output with QTextDocument to see the report the way the report page shows it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "htmlwriter.h"

// The report file: its exact markup, its picture references, escaping, and the new-file-only rule.
class TestHtmlWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir root;

    // A client folder two levels below `root`, as in the practice file store.
    QString reportFolder() const { return root.filePath("[000042]/report"); }
    // Iris photographs sit in a sibling of the report folder, so the writer is expected to
    // reference them as "../iris/<name>".
    QString irisPath(const QString &name) const { return root.filePath("[000042]/iris/" + name); }

    // Every field is the tag followed by a word naming the field, so a test can find which
    // finding, and which field, produced any piece of output.
    static resultIrisStruct finding(const QString &tag)
    {
        return {tag + " zone", tag + " colour", tag + " pattern", tag + " symptom", tag + " precautions",
                tag + " health", tag + " further"};
    }

    // The first list is the right eye's findings and the second the left eye's, as the expected
    // labels in wholeDocument and findingsLayout show.
    QString write(const clientReportDataStruct &header, const QList<resultIrisStruct> &first,
                  const QList<resultIrisStruct> &second, const QString &name = "report.html",
                  const ReportLanguage &language = ReportLanguage())
    {
        const QString path = reportFolder() + "/" + name;
        // The writer refuses to write over an existing file (see neverOverwrites), so a name
        // reused by an earlier test must be deleted first.
        QFile::remove(path);
        {
            // The inner scope destroys the writer before the file is reopened, so the read sees
            // the file as the writer leaves it at the end of its life.
            HtmlWriter writer(path, header, language);
            writer.writeHeader();
            writer.writeIris(first, second);
            writer.writeEnd();
            if (writer.failed())
                qWarning() << writer.errorString();
        }
        QFile file(path);
        // An unreadable or absent file yields an empty string, which makes any later comparison or
        // contains() check fail.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    static QString created(const QString &path)
    {
        // A path with no file has an invalid birth time, and an invalid QDateTime formats as an
        // empty string; the "vanished photograph" row relies on this.
        return QFileInfo(path).birthTime().toString("dd/MM/yyyy");
    }

    clientReportDataStruct header(const QString &right, const QString &left) const
    {
        clientReportDataStruct h;
        // The expected output shows the logo reference written as "../../data/" followed by this
        // name.
        h.logoFile = "VelumoLogo.png";
        h.title = "Iridology Analysis";
        h.client = "Client : Mei";
        // Relative to the root: the report folder is two levels below it, so wholeDocument expects
        // "../../[000042]/face.jpg".
        h.clientPicture = "[000042]/face.jpg";
        h.gender = "Gender : Female";
        h.age = "Age : 40";
        h.notice = "Notice : This is not a medical report! It is for your reference only!";
        h.reportDate = "Report Date : 04/03/2026";
        // An empty name leaves the field a null QString, which makes the writer leave that eye's
        // cells out; a name becomes an absolute path in the iris folder.
        h.rightIrisFile = right.isEmpty() ? QString() : irisPath(right);
        h.leftIrisFile = left.isEmpty() ? QString() : irisPath(left);
        h.reference = "Reference : M-1";
        return h;
    }

private slots:
    void initTestCase()
    {
        // Both folders must exist before any report is written; missingFolderWritesNothing shows
        // the writer does not create its folder.
        QVERIFY(QDir(root.path()).mkpath("[000042]/report"));
        QVERIFY(QDir(root.path()).mkpath("[000042]/iris"));
        // Opening for writing creates each file empty, and the QFile closes when it leaves scope;
        // only their names and birth times matter.
        for (const char *name : {"R20260304050607.jpg", "L20260304050608.jpg"}) {
            QFile file(irisPath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // The whole document for one finding under the right eye, byte for byte.
    void wholeDocument()
    {
        const QString right = "R20260304050607.jpg";
        // A right photograph only, one right finding and no left findings: one 100%-wide iris
        // column and one bordered findings table.
        const QString html = write(header(right, QString()), {finding("a")}, {});
        // The photograph's date is computed from the file at run time, because its birth time is
        // set when initTestCase runs.
        const QString expected =
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n"
            "<html>\n<head>\n"
            "<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">\n"
            "<title>Analysis Report</title>\n"
            "<style type=\"text/css\"> \nbody { \nmax-width: 650px; \nmargin: 0px 0px; \nfont-size: 12px; \n"
            "font-family: \"Noto Sans\", sans-serif; \n"
            "padding: 5px 5px 5px 5px;\n} \n</style>\n"
            "</head>\n<body>\n"
            "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n<tr>\n<td>\n"
            "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n<tr>\n"
            "<td width=\"25%\"><img class=\"center\" src=\"../../data/VelumoLogo.png\" alt=\"\" height=\"60\" border=\"0\"></td>\n"
            "<td valign=\"middle\" style=\"font-size:30px\">\nIridology Analysis\n</td>\n"
            "</tr>\n</tbody>\n</table>\n"
            "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n<tr>\n"
            "<td width=\"25%\" rowspan=\"4\"><img class=\"center\" src=\"../../[000042]/face.jpg\" alt=\"\" height=\"80\" border=\"0\"></td>\n"
            "<td>Reference : M-1</td>\n</tr>\n"
            "<tr>\n<td>Client : Mei</td>\n</tr>\n"
            "<tr>\n<td>Gender : Female</td>\n</tr>\n"
            "<tr>\n<td>Age : 40</td>\n</tr>\n"
            "<tr>\n<td>Report Date : 04/03/2026</td>\n</tr>\n</tbody>\n</table>\n"
            "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n<tr>\n"
            "<td><span style=\"color: red\">Notice : This is not a medical report! It is for your reference only!</span></td>\n</tr>\n"
            "<tr>\n<td style=\"border: 1px solid #555555; padding: 6px\">An iris reading is not a diagnosis, and an iris "
            "sign is not an illness by itself. If you have complaints, or before you change a treatment, see a doctor."
            "</td>\n</tr>\n"
            "</tbody>\n</table>\n"
            "<hr width=\"100%\">\n"
            "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n<tr>\n"
            "<td width=\"100%\">Right Iris File : R20260304050607 (" + created(irisPath(right)) + ")</td>\n"
            "</tr>\n<tr>\n"
            "<td width=\"100%\"><img src=\"../iris/R20260304050607.jpg\" alt=\"\" width=\"160\" border=\"0\"></td>\n"
            "</tr>\n</tbody>\n</table>\n"
            "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"2\">\n<tbody>\n"
            "<tr>\n<td>\nItem : 1\n</td>\n</tr>\n<tr>\n<td>\n"
            "Location : a zone<br>\nPattern : a pattern<br>\nColour : a colour\n"
            "</td>\n</tr>\n<tr>\n<td>\n"
            "Reading : \n<ul>\n<li>\na symptom\n</li>\n</ul>\n"
            "</td>\n</tr>\n<tr>\n<td>\n"
            "Precautions : \n<ul>\n<li>\na precautions\n</li>\n</ul>\n"
            "</td>\n</tr>\n<tr>\n<td>\n"
            "Health advice : \n<ul>\n<li>\na health\n</li>\n</ul>\n"
            "</td>\n</tr>\n<tr>\n<td>\n"
            "Further advice : \n<ul>\n<li>\na further\n</li>\n</ul>\n"
            "</td>\n</tr>\n"
            "</tbody>\n</table>\n"
            "</td>\n</tr>\n</tbody>\n</table>\n</body>\n</html>\n";
        QCOMPARE(html, expected);
    }

    void irisCells_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("table");
        const QString r = "R20260304050607.jpg";
        const QString l = "L20260304050608.jpg";
        const QString rDate = created(irisPath(r));
        const QString lDate = created(irisPath(l));
        // With both photographs each eye gets a 50% column, the labels in one row and the images
        // in the next.
        QTest::newRow("both")
            << r << l
            << "<tr>\n<td width=\"50%\">Right Iris File : R20260304050607 (" + rDate + ")</td>\n"
                   "<td width=\"50%\">Left Iris File : L20260304050608 (" + lDate + ")</td>\n</tr>\n<tr>\n"
                   "<td width=\"50%\"><img src=\"../iris/R20260304050607.jpg\" alt=\"\" width=\"160\" border=\"0\"></td>\n"
                   "<td width=\"50%\"><img src=\"../iris/L20260304050608.jpg\" alt=\"\" width=\"160\" border=\"0\"></td>\n</tr>\n";
        // A single photograph takes the full width, whichever eye it belongs to.
        QTest::newRow("left only")
            << QString() << l
            << "<tr>\n<td width=\"100%\">Left Iris File : L20260304050608 (" + lDate + ")</td>\n</tr>\n<tr>\n"
                   "<td width=\"100%\"><img src=\"../iris/L20260304050608.jpg\" alt=\"\" width=\"160\" border=\"0\"></td>\n</tr>\n";
        // With no photographs the iris table is still written, with its two rows empty.
        QTest::newRow("none") << QString() << QString() << "<hr width=\"100%\">\n"
                                 "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n<tbody>\n"
                                 "<tr>\n</tr>\n<tr>\n</tr>\n</tbody>\n</table>\n";
        // A photograph that has no file: no birth time, so an empty date.
        QTest::newRow("vanished photograph")
            << "R.gone.jpg" << QString()
            << "<td width=\"100%\">Right Iris File : R ()</td>\n</tr>\n<tr>\n"
                   "<td width=\"100%\"><img src=\"../iris/R.gone.jpg\"";
    }
    void irisCells()
    {
        QFETCH(QString, right);
        QFETCH(QString, left);
        QFETCH(QString, table);
        // Only the iris cells vary between rows; the single right finding keeps the rest of the
        // document fixed.
        const QString html = write(header(right, left), {finding("a")}, {});
        QVERIFY2(html.contains(table), qPrintable(html));
    }

    void findingsLayout_data()
    {
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("leftCount");
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<int>("borderedTables");
        // A bordered table per non-empty list; two lists also add the two-column frame, so two
        // columns appear only when both eyes have findings.
        QTest::newRow("both eyes") << 2 << 3 << true << 2;
        QTest::newRow("right only") << 2 << 0 << false << 1;
        QTest::newRow("left only") << 0 << 3 << false << 1;
        QTest::newRow("none") << 0 << 0 << false << 0;
    }
    void findingsLayout()
    {
        QFETCH(int, rightCount);
        QFETCH(int, leftCount);
        QFETCH(bool, twoColumns);
        QFETCH(int, borderedTables);
        QList<resultIrisStruct> right, left;
        for (int i = 1; i <= rightCount; ++i)
            right << finding("r" + QString::number(i));
        for (int i = 1; i <= leftCount; ++i)
            left << finding("l" + QString::number(i));
        // Both photographs are given in every row, so only the findings lists vary.
        const QString html = write(header("R20260304050607.jpg", "L20260304050608.jpg"), right, left);

        // Counting border="1" counts the findings tables, since every other table in the report
        // uses border="0".
        QCOMPARE(html.count("border=\"1\""), borderedTables);
        QCOMPARE(html.contains("<td width=\"50%\" valign=\"top\"><table width=\"100%\" border=\"1\""), twoColumns);
        // The frame's closing text has no line feed before the end of the document.
        QCOMPARE(html.endsWith("</table>\n</td>\n</tr>\n</tbody>\n</table></td>\n</tr>\n</tbody>\n</table>\n</body>\n</html>\n"),
                 twoColumns);
        // Numbered within each list, in list order, right list first.
        QStringList order;
        // 11 is the length of "Location : "; the first word after it is the finding's tag, for
        // example "r2" from "r2 zone".
        for (int at = html.indexOf("Location : "); at >= 0; at = html.indexOf("Location : ", at + 1))
            order << html.mid(at + 11, html.indexOf(' ', at + 11) - at - 11);
        QStringList expected;
        // Expected order is the right list then the left list, e.g. for the "both eyes" row: r1 r2
        // l1 l2 l3.
        for (const resultIrisStruct &f : right + left)
            expected << f.location.section(' ', 0, 0);
        QCOMPARE(order, expected);
        QCOMPARE(html.count("Item : "), rightCount + leftCount);
        // The trailing line feed keeps "Item : 3" from matching a longer number; three left
        // findings must reach "Item : 3".
        if (leftCount)
            QVERIFY(html.contains("Item : " + QString::number(leftCount) + "\n"));
    }

    void emptyAdviceKeepsItsLabel()
    {
        resultIrisStruct f = finding("a");
        f.healthAdvice.clear();
        f.furtherAdvice.clear();
        // No photographs, and the finding goes in as the only left finding.
        const QString html = write(header(QString(), QString()), {}, {f});
        // A cleared advice still gets its label and a list item, whose text is empty.
        QVERIFY(html.contains("Health advice : \n<ul>\n<li>\n\n</li>\n</ul>\n"));
        QVERIFY(html.contains("Further advice : \n<ul>\n<li>\n\n</li>\n</ul>\n"));
    }

    // Markup and "&" in any value read exactly as typed; nothing typed changes the document.
    void escapesEverything()
    {
        // The name already holds "&amp;", so it must come out as "&amp;amp;": every "&" is
        // escaped, including one that starts an entity.
        const QString name = "Ann <i>&amp;</i> \"Bo\"";
        clientReportDataStruct h = header(QString(), QString());
        h.client = "Client : " + name;
        h.reference = "Reference : <b>R&D</b>";
        // "#" and "?" would start a fragment or query in a URL, so the expected reference
        // percent-encodes them as %23 and %3F while the quotes, "&" and angle brackets become HTML
        // entities.
        h.clientPicture = "[000042]/a \"b\" & <c> #1?.jpg";
        h.rightIrisFile = irisPath("R<1>&\"2\".jpg");
        resultIrisStruct f = finding("a");
        // If this were written unescaped it would close the finding's markup early and add a
        // script element.
        f.symptom = "</li></ul></td></tr></table><script>x</script>";
        f.location = "Liver & Gall <br>";
        const QString html = write(h, {f}, {});

        QVERIFY(html.contains("<td>Client : Ann &lt;i&gt;&amp;amp;&lt;/i&gt; &quot;Bo&quot;</td>"));
        QVERIFY(html.contains("<td>Reference : &lt;b&gt;R&amp;D&lt;/b&gt;</td>"));
        QVERIFY(html.contains("src=\"../../[000042]/a &quot;b&quot; &amp; &lt;c&gt; %231%3F.jpg\""));
        QVERIFY(html.contains("src=\"../iris/R&lt;1&gt;&amp;&quot;2&quot;.jpg\""));
        QVERIFY(!html.contains("<script>"));
        // The same six tables as wholeDocument: outer frame, title, client, notice, iris and one
        // findings table; an escape failure in the symptom would change the count.
        QCOMPARE(html.count("<table"), 6); // the document's own tables only

        // Parsing the output back shows every value reads exactly as typed once its escaping is
        // undone.
        QTextDocument document;
        document.setHtml(html);
        const QString text = document.toPlainText();
        QVERIFY(text.contains("Client : " + name));
        QVERIFY(text.contains("Reference : <b>R&D</b>"));
        QVERIFY(text.contains("Liver & Gall <br>"));
        QVERIFY(text.contains(f.symptom));
    }

    // A name with "#" or "%" still names the picture once the report is read.
    void pictureReferencesResolve()
    {
        const QString photo = "face #1 100%.png";
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // A real image is saved so that the check at the end can load it through the document.
        QVERIFY(image.save(root.filePath("[000042]/" + photo)));
        clientReportDataStruct h = header(QString(), QString());
        h.clientPicture = "[000042]/" + photo;
        // No photographs, so the client picture is the second src attribute in the document.
        const QString html = write(h, {}, {finding("a")});

        QTextDocument document;
        // The trailing slash makes the report folder the base directory; without it, resolution
        // would drop "report" as if it were a file name.
        document.setBaseUrl(QUrl::fromLocalFile(reportFolder() + "/"));
        document.setHtml(html);
        // Section 0 is before the first src, section 1 follows the logo's src, section 2 the
        // client picture's; the reference ends at the next quote.
        const QString src = document.toHtml().section("src=\"", 2, 2).section('"', 0, 0);
        const QUrl resolved = document.baseUrl().resolved(QUrl(src));
        QCOMPARE(resolved.toLocalFile(), QFileInfo(root.filePath("[000042]/" + photo)).absoluteFilePath());
        // A non-null resource means QTextDocument loaded the image through the written reference.
        QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(src)).isNull());
    }

    // An existing report is never touched, and the writer says it did not write.
    void neverOverwrites()
    {
        // The file is written and closed before the writer is built, so the writer meets an
        // existing report.
        const QString path = reportFolder() + "/existing.html";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        HtmlWriter writer(path, header(QString(), QString()));
        // The failure is reported right after construction, before any write call.
        QVERIFY(writer.failed());
        QVERIFY(!writer.errorString().isEmpty());
        // The calls after the failure are still made to show they leave the existing content
        // unchanged.
        writer.writeHeader();
        writer.writeIris({finding("a")}, {});
        writer.writeEnd();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    // A report in another language than the interface: the writer's own labels and the disclaimer
    // in that language, the fonts of its script, and Persian right to left throughout.
    void reportLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("fonts");
        QTest::addColumn<bool>("rightToLeft");
        const QString latin = "\"Noto Sans\", sans-serif";
        QTest::newRow("English") << "English" << "Reading : " << latin << false;
        QTest::newRow("traditional Chinese") << "TraditionalChinese" << "徵象："
                                             << "\"Noto Sans CJK TC\", \"Noto Sans\", sans-serif" << false;
        QTest::newRow("simplified Chinese") << "SimplifiedChinese" << "征象："
                                            << "\"Noto Sans CJK SC\", \"Noto Sans\", sans-serif" << false;
        QTest::newRow("Spanish") << "Spanish" << "Interpretación: " << latin << false;
        QTest::newRow("Malay") << "Malay" << "Tafsiran: " << latin << false;
        QTest::newRow("Korean") << "Korean" << "해석: " << "\"Noto Sans CJK KR\", \"Noto Sans\", sans-serif" << false;
        QTest::newRow("Portuguese") << "Portuguese" << "Interpretação: " << latin << false;
        QTest::newRow("Russian") << "Russian" << "Интерпретация: " << latin << false;
        // Persian is the only right-to-left row.
        QTest::newRow("Persian") << "Persian" << "تفسیر: "
                                 << "\"Noto Naskh Arabic\", \"Noto Sans\", \"Noto Sans Arabic\", sans-serif" << true;
        QTest::newRow("Polish") << "Polish" << "Interpretacja: " << latin << false;
        QTest::newRow("Czech") << "Czech" << "Výklad: " << latin << false;
        QTest::newRow("Bulgarian") << "Bulgarian" << "Тълкуване: " << latin << false;
    }
    void reportLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, reading);
        QFETCH(QString, fonts);
        QFETCH(bool, rightToLeft);
        // The report language is passed to the writer and is also used below to translate the
        // disclaimer the same way the writer does.
        const ReportLanguage report(language);
        const QString html = write(header("R20260304050607.jpg", "L20260304050608.jpg"), {finding("r")},
                                   {finding("l")}, "report.html", report);

        // The font list sits in the style rule between the font size and the padding, as in
        // wholeDocument's expected text.
        QVERIFY2(html.contains("font-size: 12px; \nfont-family: " + fonts + "; \npadding:"), qPrintable(html));
        QCOMPARE(html.contains("<body dir=\"rtl\">\n"), rightToLeft);
        // Exactly one body element, so the right-to-left body replaces the plain one instead of
        // being added to it.
        QCOMPARE(html.count("<body"), 1);
        // One finding per eye, so the translated reading label opens exactly two lists.
        QCOMPARE(html.count(reading + "\n<ul>"), 2);

        // The disclaimer once, at the top, in a box of its own, before the first finding.
        const QString disclaimer = report.translate(
            "HtmlWriter", "An iris reading is not a diagnosis, and an iris sign is not an illness by itself. If you "
                          "have complaints, or before you change a treatment, see a doctor.");
        // The translation context "HtmlWriter" is the writer's own, so this matches the text the
        // writer produced.
        QCOMPARE(html.count(disclaimer), 1);
        const QString box = "<td style=\"border: 1px solid #555555; padding: 6px\">" + disclaimer + "</td>";
        QVERIFY2(html.contains(box), qPrintable(html));
        // The horizontal rule comes after the notice and before the iris section, so the box comes
        // first.
        QVERIFY(html.indexOf(box) < html.indexOf("<hr"));
        // The box is a cell of the notice's table: the tables are the report's own, and only the
        // findings are bordered.
        QCOMPARE(html.count("<table"), 8);
        // Eight tables: the six of a single-eye report plus the two-column frame and a second
        // findings table.
        QCOMPARE(html.count("border=\"1\""), 2);

        // No label of the writer is left in English.
        if (language != "English") {
            // "An iris reading" is the start of the English disclaimer; the rest are the writer's
            // English labels.
            for (const char *english : {"Right Iris File", "Left Iris File", "Item", "Location", "Pattern", "Colour",
                                        "Reading", "Precautions", "Health advice", "Further advice", "An iris reading"})
                QVERIFY2(!html.contains(QLatin1String(english)), english);
        }

        // As the report page shows it: every block runs the report's way, in the report's fonts.
        QTextDocument document;
        document.setHtml(html);
        int blocks = 0;
        // Blank blocks are skipped; every block with text must follow the report's direction and
        // fonts.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.text().trimmed().isEmpty())
                continue;
            ++blocks;
            QCOMPARE(block.textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            const QStringList families = block.begin().fragment().charFormat().fontFamilies().toStringList();
            // The first quoted name in the font list, e.g. "Noto Naskh Arabic" for Persian, must
            // be the block's first family.
            QCOMPARE(families.value(0), fonts.section('"', 1, 1));
        }
        // Requiring more than twenty text blocks means a parse that lost most of the report cannot
        // pass by checking only a few blocks.
        QVERIFY(blocks > 20);
    }

    void missingFolderWritesNothing()
    {
        // "nowhere" is never created, so the report's folder does not exist.
        const QString path = root.filePath("nowhere/report.html");
        HtmlWriter writer(path, header(QString(), QString()));
        writer.writeHeader();
        writer.writeEnd();
        QVERIFY(writer.failed());
        // The writer reports failure and leaves no folder behind.
        QVERIFY(!QFileInfo::exists(root.filePath("nowhere")));
    }
};

// The test class has Q_OBJECT and is declared in this .cpp file, so the generated moc file is
// included here for its meta-object code.
QTEST_MAIN(TestHtmlWriter)
#include "tst_htmlwriter.moc"
