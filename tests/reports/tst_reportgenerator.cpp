/*
 * Runs ReportGenerator under Qt Test against a fresh temporary data root for each test. init
 * builds the client's report, iris and data folders; the helpers supply a fixed client, tagged
 * findings and a fixed moment; and generate forwards them to ReportGenerator::generate. Each test
 * then checks the returned Result (written flag, path, error, header) and the report folder's
 * contents. Together they cover header strings, the picture fallback, naming by timestamp, refusal
 * to overwrite, cleanup after missing, read-only or size-limited storage, markup escaping, and
 * label translation. Tests that change process-wide state (translators, file size limit,
 * permissions) restore it before asserting.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include "filestore.h"
#include "reportgenerator.h"

// From a finished analysis to the report file: the header, the file's name, and that a report is
// never lost or half written.
class TestReportGenerator : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    // One fixed moment shared by every test, so report names and the day-first "Report Date" text
    // are predictable and same-second collisions can be staged on purpose.
    const QDateTime when{QDate(2026, 3, 4), QTime(5, 6, 7)};

    // root is replaced in init before each test, so this path always names an empty tree plus the
    // folders init creates.
    QString dataRoot() const { return root->path(); }
    // Client id 42 matches the clientid set by client() and the "[000042]" folders made in init;
    // the generator resolves the same folder from the id.
    QString reportFolder() const { return FileStore::reportFolderPath(dataRoot(), 42); }

    // The tests expect gender 1 alone to read as female; 0, 2 and -1 all fall back to male. An
    // empty photo means the client has no photograph.
    static clientStruct client(int gender = 1, const QString &photo = QString())
    {
        clientStruct c;
        c.clientid = 42;
        c.userid = 2;
        c.name = "Mei Chan";
        c.gender = gender;
        c.birthday = "01/02/1986";
        c.photopath = photo;
        c.clientreference = "MC-7";
        return c;
    }

    static resultIrisStruct finding(const QString &tag)
    {
        // The tag makes each finding's location, symptom and precautions unique, so a test can
        // find one finding in the HTML and compare positions; the first field is shown as
        // "Location : ".
        return {tag + " zone", "Brown", "Pigment Spot", tag + " symptom", tag + " precautions", QString(), QString()};
    }

    static QString read(const QString &path)
    {
        QFile file(path);
        // Returns an empty string when the file cannot be opened, so a comparison against a
        // missing report fails instead of aborting.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Every entry of the report folder, hidden ones included: a failure must leave nothing behind.
    QStringList folderEntries() const
    {
        // Sorted by name so the result compares directly with a literal list.
        return QDir(reportFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    ReportGenerator::Result generate(const clientStruct &c, const QList<resultIrisStruct> &right,
                                     const QList<resultIrisStruct> &left, const QDateTime &at,
                                     const ReportLanguage &language = ReportLanguage())
    {
        // The age is always 40, and the iris images are never created: the report only needs their
        // paths, from which it shows the base names R1 and L1.
        return ReportGenerator::generate(dataRoot(), c, 40, FileStore::irisFolderPath(dataRoot(), 42) + "/R1.jpg",
                                         FileStore::irisFolderPath(dataRoot(), 42) + "/L1.jpg", right, left, at,
                                         language);
    }

private slots:
    void init()
    {
        // Qt Test calls init before every test function and every data row; replacing the pointer
        // destroys the previous QTemporaryDir, which deletes its tree.
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dataRoot()).mkpath("[000042]/report"));
        QVERIFY(QDir(dataRoot()).mkpath("[000042]/iris"));
        QVERIFY(QDir(dataRoot()).mkpath("data"));
    }

    void header()
    {
        // Only a right iris path is given; the header passes it through unchanged and keeps the
        // empty left path empty.
        const clientReportDataStruct h =
            ReportGenerator::reportHeader(client(), 40, dataRoot(), "/x/iris/R1.jpg", QString(), when);
        QCOMPARE(h.logoFile, QString("VelumoLogo.png"));
        QCOMPARE(h.title, QString("Iridology Analysis"));
        QCOMPARE(h.client, QString("Client : Mei Chan"));
        QCOMPARE(h.reference, QString("Reference : MC-7"));
        QCOMPARE(h.clientPicture, QString("data/female.png"));
        QCOMPARE(h.gender, QString("Gender : Female"));
        QCOMPARE(h.age, QString("Age : 40"));
        QCOMPARE(h.notice, QString("Notice : This is not a medical report! It is for your reference only!"));
        QCOMPARE(h.reportDate, QString("Report Date : 04/03/2026"));
        QCOMPARE(h.rightIrisFile, QString("/x/iris/R1.jpg"));
        QCOMPARE(h.leftIrisFile, QString());
    }

    void clientPicture_data()
    {
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<bool>("photoOnDisk");
        QTest::addColumn<QString>("expected");
        // A photograph that exists on disk is returned relative to the data root, inside the
        // client's folder. In every other row the picture falls back to the gender's image in
        // data/.
        QTest::newRow("own photograph") << 0 << "face.jpg" << true << "[000042]/face.jpg";
        QTest::newRow("photograph gone, female") << 1 << "face.jpg" << false << "data/female.png";
        QTest::newRow("photograph gone, male") << 0 << "face.jpg" << false << "data/male.png";
        QTest::newRow("no photograph, female") << 1 << "" << false << "data/female.png";
        QTest::newRow("no photograph, male") << 0 << "" << false << "data/male.png";
        QTest::newRow("no photograph, other code") << 2 << "" << false << "data/male.png";
        QTest::newRow("no photograph, unknown") << -1 << "" << false << "data/male.png";
    }
    void clientPicture()
    {
        QFETCH(int, gender);
        QFETCH(QString, photo);
        QFETCH(bool, photoOnDisk);
        QFETCH(QString, expected);
        if (photoOnDisk) {
            // The file is created empty; only its existence decides which picture is chosen.
            QFile file(dataRoot() + "/[000042]/" + photo);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(ReportGenerator::clientPicture(client(gender, photo), dataRoot()), expected);
        // The age of 1 is arbitrary here; this checks that the gender label follows the same
        // female/male rule as the picture.
        QCOMPARE(ReportGenerator::reportHeader(client(gender, photo), 1, dataRoot(), {}, {}, when).gender,
                 gender == 1 ? QString("Gender : Female") : QString("Gender : Male"));
    }

    void writesTheReport()
    {
        const ReportGenerator::Result result = generate(client(), {finding("r1"), finding("r2")}, {finding("l1")}, when);
        QVERIFY2(result.written, qPrintable(result.error));
        QCOMPARE(result.error, QString());
        // The name is the moment as year, month, day, hour, minute and second digits, with ".html"
        // added.
        QCOMPARE(result.path, reportFolder() + "/20260304050607.html");
        // Only the published file remains, so any temporary file used while writing is gone.
        QCOMPARE(folderEntries(), QStringList({"20260304050607.html"}));
        const QString html = read(result.path);
        QVERIFY(html.endsWith("</html>\n"));
        QVERIFY(html.contains("<td>Report Date : 04/03/2026</td>"));
        // The report sits two levels below the data root ([000042]/report), so "../../" leads back
        // to data/female.png.
        QVERIFY(html.contains("src=\"../../data/female.png\""));
        QVERIFY(html.contains("Right Iris File : R1 ("));
        QVERIFY(html.contains("Left Iris File : L1 ("));
        // Both right findings are written before the first left one.
        QVERIFY(html.indexOf("r2 zone") < html.indexOf("l1 zone"));
        QCOMPARE(result.header.client, QString("Client : Mei Chan"));
    }

    void leftFindingsOnly()
    {
        const ReportGenerator::Result result = generate(client(), {}, {finding("l1")}, when);
        QVERIFY(result.written);
        const QString html = read(result.path);
        // With only left findings the HTML holds exactly one bordered table and no top-aligned
        // cells.
        QCOMPARE(html.count("border=\"1\""), 1);
        QVERIFY(!html.contains("valign=\"top\""));
        QVERIFY(html.contains("Location : l1 zone"));
    }

    void nothingToWrite()
    {
        const ReportGenerator::Result result = generate(client(), {}, {}, when);
        // An empty error alongside written == false tells the caller there was nothing to write,
        // as opposed to a failure.
        QVERIFY(!result.written);
        QCOMPARE(result.error, QString());
        QCOMPARE(folderEntries(), QStringList());
    }

    // Two reports finished within one second: the second is refused with its reason, the first
    // stays as it was, and no temporary file is left behind. The caller keeps the findings.
    void sameSecond()
    {
        QVERIFY(generate(client(), {finding("first")}, {}, when).written);
        const QString first = read(reportFolder() + "/20260304050607.html");

        // Same moment, so the same name: the generator must refuse rather than replace the first
        // report.
        const ReportGenerator::Result second = generate(client(), {finding("second")}, {}, when);
        QVERIFY(!second.written);
        // The path still names the occupied file, so the caller can tell the user which name
        // clashed.
        QCOMPARE(second.path, reportFolder() + "/20260304050607.html");
        QCOMPARE(second.error, QString("A report named 20260304050607.html already exists."));
        QCOMPARE(read(second.path), first);
        QCOMPARE(folderEntries(), QStringList({"20260304050607.html"}));

        // One second later the same findings are written.
        QVERIFY(generate(client(), {finding("second")}, {}, when.addSecs(1)).written);
        // Adding one second changes only the final two digits of the name, so no collision occurs.
        QVERIFY(read(reportFolder() + "/20260304050608.html").contains("second zone"));
    }

    // Whatever occupies the name (even a folder) is left alone.
    void occupiedName_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void occupiedName()
    {
        QFETCH(bool, folder);
        const QString path = reportFolder() + "/20260304050607.html";
        if (folder) {
            // A directory with exactly the report's name.
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("occupied");
        }
        const ReportGenerator::Result result = generate(client(), {finding("a")}, {finding("b")}, when);
        QVERIFY(!result.written);
        QVERIFY(!result.error.isEmpty());
        // A directory cannot be read back as a file, so the content check applies only to the file
        // case.
        if (!folder)
            QCOMPARE(read(path), QString("occupied"));
        QCOMPARE(folderEntries(), QStringList({"20260304050607.html"}));
    }

    void missingReportFolder()
    {
        // With the report folder gone, the generator must fail with this message and must not
        // recreate the folder, as the last check proves.
        QVERIFY(QDir(reportFolder()).removeRecursively());
        const ReportGenerator::Result result = generate(client(), {finding("a")}, {}, when);
        QVERIFY(!result.written);
        QCOMPARE(result.error, QString("The client's report folder %1 is missing.").arg(reportFolder()));
        QVERIFY(!QFileInfo::exists(reportFolder()));
    }

    // A disk that fills up while the report is written: nothing is published, nothing is left.
    void diskFullWhileWriting()
    {
        // A file size limit makes writes past it fail as they would on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        // Only the soft limit drops to 2000 bytes; the test relies on a report with three findings
        // not fitting in that.
        small.rlim_cur = 2000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const ReportGenerator::Result result = generate(client(), {finding("a"), finding("b")}, {finding("c")}, when);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        QVERIFY(!result.written);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(folderEntries(), QStringList());
    }

    void readOnlyReportFolder()
    {
        // Root ignores permission bits, so the folder would stay writable and the test would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        // Read and search only: existing entries are visible, but nothing can be created in the
        // folder.
        QFile::setPermissions(reportFolder(), QFile::ReadOwner | QFile::ExeOwner);
        const ReportGenerator::Result result = generate(client(), {finding("a")}, {}, when);
        // Write permission comes back before the checks so QTemporaryDir can still delete the
        // tree.
        QFile::setPermissions(reportFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.written);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(folderEntries(), QStringList());
    }

    // Markup and "&" in a name read exactly as typed once the report is shown.
    void typedMarkupReadsAsTyped()
    {
        clientStruct c = client();
        // A literal entity in the name: if "&" were not escaped, "&amp;" would render as "&" and
        // the check below would fail.
        c.name = "Ann <i>&amp;</i> \"Bo\"";
        c.clientreference = "A&B <2>";
        const ReportGenerator::Result result = generate(c, {finding("a")}, {}, when);
        QVERIFY(result.written);
        QTextDocument document;
        // Parsing the HTML and taking the plain text shows what a reader actually sees, not the
        // escaped source.
        document.setHtml(read(result.path));
        const QString text = document.toPlainText();
        QVERIFY2(text.contains("Client : Ann <i>&amp;</i> \"Bo\""), qPrintable(text));
        QVERIFY(text.contains("Reference : A&B <2>"));
    }

    void failureWarning()
    {
        QCOMPARE(ReportGenerator::failureTitle(), QString("Report not written"));
        // The reason is inserted after a colon, followed by a fixed line telling the user the
        // findings were kept.
        QCOMPARE(ReportGenerator::failureText("Disk full."),
                 QString("The report could not be written: Disk full.\n"
                         "The findings are kept. Finish the analysis again to write them."));
    }

    // The report's labels follow the interface language.
    void translatedLabels()
    {
        QTranslator translator;
        // The translation file must sit next to the test binary; if it fails to load, the test
        // fails instead of silently passing in English.
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/OculoraIridologySuitQ_yue_HK.qm"));
        QCoreApplication::installTranslator(&translator);
        const ReportGenerator::Result result = generate(client(), {finding("a")}, {}, when);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(result.written);
        const QString html = read(result.path);
        for (const char *context : {"HtmlWriter", "ReportGenerator"}) {
            // One label from each translation context: "Reading : " from HtmlWriter and "Gender :
            // " from ReportGenerator.
            const char *label = QByteArray(context) == "HtmlWriter" ? "Reading : " : "Gender : ";
            const QString translated = translator.translate(context, label);
            // The label must really be translated (non-empty and different from the English),
            // otherwise finding it in the HTML would prove nothing.
            QVERIFY2(!translated.isEmpty() && translated != QLatin1String(label), context);
            QVERIFY2(html.contains(translated), context);
        }
        // No English label of that kind may remain once the translator is installed.
        QVERIFY(!html.contains("Reading : "));
        QVERIFY(html.contains("徵象："));
    }

    // A report language of its own: the header's labels and values in it, while the translator of
    // the interface stays installed and untouched.
    void headerInTheReportLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines"); // title, client, gender, age, notice, date, reference
        QTest::newRow("Spanish") << "Spanish"
                                 << QStringList{"Análisis iridológico", "Cliente: Mei Chan", "Sexo: Femenino",
                                                "Edad: 40",
                                                "Aviso: este no es un informe médico. Solo tiene carácter informativo.",
                                                "Fecha del informe: 04/03/2026", "Referencia: MC-7"};
        QTest::newRow("Persian") << "Persian"
                                 << QStringList{"تحلیل عنبیه", "مراجعه‌کننده: Mei Chan", "جنسیت: زن", "سن: 40",
                                                "توجه: این گزارش پزشکی نیست و فقط برای آگاهی شما تهیه شده است.",
                                                "تاریخ گزارش: 04/03/2026", "شماره پرونده: MC-7"};
        // From the translation file, although the interface speaks English.
        QTest::newRow("traditional Chinese")
            << "TraditionalChinese"
            << QStringList{"虹膜分析", "客戶：Mei Chan", "性別：女", "年齡：40", "注意：這不是醫療報告！僅供參考！",
                           "報告日期：04/03/2026", "編號：MC-7"};
        QTest::newRow("English under a Chinese interface")
            << "English"
            << QStringList{"Iridology Analysis", "Client : Mei Chan", "Gender : Female", "Age : 40",
                           "Notice : This is not a medical report! It is for your reference only!",
                           "Report Date : 04/03/2026", "Reference : MC-7"};
    }
    void headerInTheReportLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        // The interface speaks simplified Chinese; the report must not.
        QTranslator interface;
        QVERIFY(interface.load(QCoreApplication::applicationDirPath() + "/OculoraIridologySuitQ_simp_HK.qm"));
        QCoreApplication::installTranslator(&interface);
        // The second argument is the interface's language; because it differs from the report
        // language, the report must not follow the interface, as checked below.
        const ReportLanguage report(language, "SimplifiedChinese");
        // The header is built with the interface's simplified Chinese translator installed, yet
        // every row expects only its own language, English included.
        const clientReportDataStruct h = ReportGenerator::reportHeader(client(), 40, dataRoot(), {}, {}, when, report);
        const ReportGenerator::Result result = generate(client(), {finding("a")}, {}, when, report);
        QCoreApplication::removeTranslator(&interface);
        QVERIFY(!report.followsInterface());
        // Header fields are compared in the order given by the data column's comment.
        QCOMPARE(QStringList({h.title, h.client, h.gender, h.age, h.notice, h.reportDate, h.reference}), lines);
        QVERIFY(result.written);
        const QString html = read(result.path);
        for (const QString &line : lines)
            QVERIFY2(html.contains(line), qPrintable(line));
        // Only Persian opens the body right-to-left.
        QCOMPARE(html.contains("<body dir=\"rtl\">"), language == "Persian");
    }

    // "As the interface", the interface's own language and an unknown key all write the report as
    // the interface speaks, through its translator.
    void followsTheInterface_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("as the interface") << QString();
        QTest::newRow("the interface's own") << "TraditionalChinese";
        QTest::newRow("unknown") << "Klingon";
    }
    void followsTheInterface()
    {
        QFETCH(QString, language);
        QTranslator interface;
        QVERIFY(interface.load(QCoreApplication::applicationDirPath() + "/OculoraIridologySuitQ_yue_HK.qm"));
        QCoreApplication::installTranslator(&interface);
        // The interface is traditional Chinese in every row, matching the loaded translator.
        const ReportLanguage report(language, "TraditionalChinese");
        const clientReportDataStruct h = ReportGenerator::reportHeader(client(), 40, dataRoot(), {}, {}, when, report);
        QCoreApplication::removeTranslator(&interface);
        // An empty key, the interface's own key and an unknown key all count as following the
        // interface.
        QVERIFY(report.followsInterface());
        // Even an empty or unknown report key resolves to the interface's key.
        QCOMPARE(report.knowledgeKey(), QString("TraditionalChinese"));
        // The gender line is the translated label followed by the translated value, both taken
        // from the ReportGenerator context.
        QCOMPARE(h.gender, interface.translate("ReportGenerator", "Gender : ") + interface.translate("ReportGenerator", "Female"));
        // The font list is the one chosen for the interface's language, since the report follows
        // it.
        QCOMPARE(report.fontFamilies(), QString("\"Noto Sans CJK TC\", \"Noto Sans\", sans-serif"));
    }
};

// Generates main, which creates the application object (so applicationDirPath resolves) and runs
// the private slots as tests.
QTEST_MAIN(TestReportGenerator)
#include "tst_reportgenerator.moc"
