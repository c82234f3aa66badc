#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "analysisiris.h"
#include "dbmanager.h"
#include "filestore.h"
#include "reportdialog.h"
#include "reportlanguage.h"
#include "testaccess.h"
#include "testsupport.h"

// A report in another language than the interface, as a practice gets one: the administrator
// chooses the report language, the practitioner analyses in English and finishes, and the report
// (findings from the knowledge base, its labels, the disclaimer) comes out in the chosen language,
// also in the exported PDF.
class TestLanguageReports : public MainWindowTestCase
{
    Q_OBJECT

    int clientId = -1;

    AnalysisIris *analysis() const { return window->analysisIris; }

    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // pdftotext gives Arabic script in its presentation forms and with direction marks, and drops
    // the lam-alef ligature (لا) altogether although the page shows it: the text is compared in its
    // plain letters, without marks, blanks and lam-alef.
    static QString comparable(const QString &text)
    {
        static const QRegularExpression lamAlef(QStringLiteral("\u0644[\u0622\u0623\u0625\u0627]"));
        QString out;
        for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
            // pdftotext drops combining marks such as the Persian hamza above (هٔ).
            if (!c.isSpace() && c.category() != QChar::Other_Format && c.category() != QChar::Mark_NonSpacing)
                out += c;
        }
        return out.remove(lamAlef);
    }

    static QString pdfText(const QString &pdf)
    {
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
        process.waitForFinished(120000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // A client with both iris photographs, chosen in the top bar and opened on the analysis page.
    void openClient()
    {
        clientId = chooseNewClient(QStringLiteral("Mei Chan"));
        QVERIFY(QDir().mkpath(FileStore::reportFolderPath(window->dataRootPath, clientId)));
        analysis()->SetAll(clientId);
        analysis()->rightImagePath = irisPhoto(QStringLiteral("R20260304050000.jpg"));
        analysis()->leftImagePath = irisPhoto(QStringLiteral("L20260304050001.jpg"));
    }

    // The finding the analysis page offers for a zone with its current colour and pattern; "Yes"
    // appends it to the eye's list.
    resultIrisStruct confirm(const QString &table, bool rightEye)
    {
        const resultIrisStruct finding = analysis()->readResult(table, window->languageName);
        AnalysisSession &session = TestAccess::session(*analysis());
        (rightEye ? session.rightResults : session.leftResults).append(finding);
        return finding;
    }

private slots:
    void reportInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QStringList>("labels"); // reading, colour "Brown", pattern "Pigment Spot", gender line
        QTest::addColumn<QString>("disclaimer");
        QTest::addColumn<QString>("font");
        QTest::newRow("Spanish")
            << "Spanish" << "Español"
            << QStringList{"Interpretación: ", "Color: Marrón", "Tipo de signo: Mancha de pigmento", "Sexo: Masculino"}
            << "La interpretación del iris no es un diagnóstico" << "Noto Sans";
        QTest::newRow("Persian") << "Persian" << "فارسی"
                                 << QStringList{"تفسیر: ", "رنگ: قهوه‌ای", "نوع نشانه: لکه رنگدانه", "جنسیت: مرد"}
                                 << "تفسیر عنبیه تشخیص پزشکی نیست" << "Noto Naskh Arabic";
        QTest::newRow("traditional Chinese")
            << "TraditionalChinese" << "繁體中文" << QStringList{"徵象：", "顏色：褐色", "徵象類型：色素斑", "性別：男"}
            << "虹膜分析並非醫學診斷" << "Noto Sans CJK TC";
    }
    void reportInTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, ownName);
        QFETCH(QStringList, labels);
        QFETCH(QString, disclaimer);
        QFETCH(QString, font);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils, installed by scripts/setup.sh) is needed");

        auto *choice = w<QComboBox>("ReportLanguageCombo");
        choice->setCurrentIndex(choice->findText(ownName));
        QCOMPARE(window->reportLanguage, language);

        openClient();
        // Brown pigment spot on the stomach (right eye), then golden-yellow lacuna on the
        // sensory-motor centre (left eye).
        w<QPushButton>("NextColor")->click();
        w<QPushButton>("NextType")->click();
        const resultIrisStruct right = confirm(QStringLiteral("Location1"), true);
        w<QPushButton>("PerviousColor")->click();
        w<QPushButton>("PerviousType")->click();
        const resultIrisStruct left = confirm(QStringLiteral("Location40"), false);
        // The analysis, its tool tips and its findings speak the interface language.
        QCOMPARE(right.location, QStringLiteral("Stomach"));
        QCOMPARE(right.colour, QStringLiteral("Brown"));
        QCOMPARE(analysis()->readResult(QStringLiteral("Location1"), window->languageName).location,
                 QStringLiteral("Stomach"));

        analysis()->generateHtmlReport();
        QVERIFY(!TestAccess::session(*analysis()).hasFindings());
        const QString reportPath = TestAccess::reportFilePath(*analysis());
        const QString html = read(reportPath);
        QVERIFY(!html.isEmpty());

        // The findings as the knowledge base has them in the report's language.
        DbManager *db = window->dbManager;
        const QString stomach = db->Location(QStringLiteral("Location1"), QStringLiteral("Name"), language);
        const QString centre = db->Location(QStringLiteral("Location40"), QStringLiteral("Name"), language);
        const QString spot = db->Location(QStringLiteral("Location1"), QStringLiteral("Color2Lump1"), language);
        const QString lacuna = db->Location(QStringLiteral("Location40"), QStringLiteral("Color1Hole2"), language);
        for (const QString &text : {stomach, centre, spot, lacuna}) {
            QVERIFY(!text.isEmpty());
            QVERIFY2(html.contains(text.toHtmlEscaped()), qPrintable(text));
        }
        QVERIFY(!html.contains(right.symptom.toHtmlEscaped()));
        QVERIFY(!html.contains(QStringLiteral("Stomach")));
        for (const QString &label : labels)
            QVERIFY2(html.contains(label), qPrintable(label));
        QCOMPARE(html.count(labels.constFirst()), 2);
        QCOMPARE(html.count(disclaimer), 1);
        QVERIFY(html.indexOf(disclaimer) < html.indexOf(stomach));
        QCOMPARE(html.contains(QStringLiteral("<body dir=\"rtl\">")), language == QStringLiteral("Persian"));
        QVERIFY(html.contains(QStringLiteral("font-family: \"") + font + QLatin1Char('"')));

        // On the report page and in the PDF handed to the client.
        w<QPushButton>("SwitchToReport")->click();
        auto *list = w<QListWidget>("ReportList");
        QCOMPARE(list->count(), 1);
        emit list->itemClicked(list->item(0));
        QTextDocument *document = w<QTextEdit>("ReportTextEdit")->document();
        const Qt::LayoutDirection direction =
            language == QStringLiteral("Persian") ? Qt::RightToLeft : Qt::LeftToRight;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (block.text().contains(spot))
                QCOMPARE(block.textDirection(), direction);
        }
        // Edited and saved on the report page, it keeps its direction, its fonts and its box.
        w<QPushButton>("UnlockDocument")->click();
        w<QPushButton>("SaveDocument")->click();
        checkMessage(QStringLiteral("Report saved"), QStringLiteral("Report was saved!"));
        const QString saved = read(reportPath);
        QCOMPARE(saved.count(disclaimer), 1);
        QVERIFY(saved.contains(QStringLiteral("border-top-color:#555555")));
        QVERIFY(saved.contains(font));
        QCOMPARE(saved.contains(QStringLiteral("dir='rtl'")), language == QStringLiteral("Persian"));

        const QString pdf = home->home() + QStringLiteral("/report.pdf");
        answerer->answerFile(pdf);
        w<QPushButton>("PrintPDF")->click();
        QVERIFY(QFile::exists(pdf));
        const QString text = comparable(pdfText(pdf));
        // "Golden Yellow" in Persian (طلایی) holds a lam-alef.
        const QString golden = ReportLanguage(language).translate("AnalysisIris", "Golden Yellow");
        for (const QString &expected : {labels.constFirst(), labels.at(1), golden, stomach, centre, disclaimer,
                                        spot.left(40)})
            QVERIFY2(text.contains(comparable(expected)),
                     qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(expected, text)));

        // The fonts of the language are the ones embedded.
        QProcess fonts;
        fonts.start(QStandardPaths::findExecutable(QStringLiteral("pdffonts")), {pdf});
        QVERIFY(fonts.waitForFinished(60000));
        const QString embedded = QString::fromUtf8(fonts.readAllStandardOutput());
        QVERIFY2(embedded.contains(QString(font).remove(QLatin1Char(' ')), Qt::CaseInsensitive), qPrintable(embedded));
    }
};

QTEST_MAIN(TestLanguageReports)
#include "tst_languagereports.moc"
