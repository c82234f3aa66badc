/*
 * Tests for the report's language choice and its word table. ReportLanguage gives the fixed list
 * of language keys, each language's name in its own script, and how a report language built from a
 * key and the interface's key picks the key whose words it uses and its writing direction.
 * ReportLabels holds the word table, and translate with the "HtmlWriter" context must return
 * exactly the table's text. Each row of the label test pairs one table language with one English
 * source.
 */
#include <QTest>

#include "reportlabels.h"
#include "reportlanguage.h"

// The languages a report can be written in, and the table of the report's words in the nine that
// the interface does not speak.
class TestReportLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languagesInTheirOwnNames()
    {
        const QStringList keys = ReportLanguage::keys();
        // The order matters: labelTable_data drops the first three keys and expects the rest to be
        // the table's languages.
        QCOMPARE(keys, QStringList({"English", "TraditionalChinese", "SimplifiedChinese", "Spanish", "Malay", "Korean",
                                    "Portuguese", "Russian", "Persian", "Polish", "Czech", "Bulgarian"}));
        QStringList names;
        for (const QString &key : keys)
            names << ReportLanguage::ownName(key);
        QCOMPARE(names, QStringList({"English", "繁體中文", "简体中文", "Español", "Bahasa Melayu", "한국어", "Português",
                                     "Русский", "فارسی", "Polski", "Čeština", "Български"}));
        QVERIFY(!ReportLanguage::isKnown("French")); // a key of the Languages table without zone texts
        // Keys are matched case-sensitively, so a lower-case spelling is not known.
        QVERIFY(!ReportLanguage::isKnown("english"));
        // An unknown key has no own name and yields an empty string rather than the key.
        QCOMPARE(ReportLanguage::ownName("Klingon"), QString());
    }

    void followsTheInterface_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("interfaceKey");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<QString>("knowledgeKey");
        // An empty key takes the interface's key and follows it.
        QTest::newRow("as the interface") << "" << "SimplifiedChinese" << true << "SimplifiedChinese";
        QTest::newRow("the interface's own") << "English" << "English" << true << "English";
        // A key that is not a report language falls back to the interface, just as an empty key
        // does.
        QTest::newRow("unknown key") << "French" << "English" << true << "English";
        QTest::newRow("another language") << "Persian" << "English" << false << "Persian";
        // A key follows the interface only when it is empty, unknown or equal to the interface
        // key; English under a Chinese interface keeps its own words.
        QTest::newRow("English under Chinese") << "English" << "TraditionalChinese" << false << "English";
    }
    void followsTheInterface()
    {
        QFETCH(QString, key);
        QFETCH(QString, interfaceKey);
        QFETCH(bool, follows);
        QFETCH(QString, knowledgeKey);
        const ReportLanguage language(key, interfaceKey);
        QCOMPARE(language.followsInterface(), follows);
        QCOMPARE(language.knowledgeKey(), knowledgeKey);
        // Of all the keys, only Persian is written right to left.
        QCOMPARE(language.rightToLeft(), knowledgeKey == "Persian");
    }

    // Every word of the report in each of the nine languages: present, not the English text,
    // punctuated as its English label is (a label ends in ": ", the sign's number follows a blank).
    void labelTable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        // Checked while the rows are built, so a table that does not hold exactly the keys after
        // the first three fails before any row runs.
        QCOMPARE(ReportLabels::languages(), ReportLanguage::keys().mid(3));
        for (const QString &language : ReportLabels::languages()) {
            for (const QString &source : ReportLabels::sources())
                QTest::addRow("%s: %s", qPrintable(language), qPrintable(source.left(30))) << language << source;
        }
    }
    void labelTable()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        // The table is looked up by a UTF-8 C string; the byte array keeps that string alive
        // through both calls below.
        const QByteArray english = source.toUtf8();
        const QString text = ReportLabels::label(language, english.constData());
        QVERIFY(!text.isEmpty());
        QVERIFY(text != source);
        QCOMPARE(ReportLanguage(language).translate("HtmlWriter", english.constData()), text);
        // No doubled blank, no leading blank and no blank before a colon in any language.
        QVERIFY2(!text.contains("  ") && !text.startsWith(' ') && !text.contains(" :"), qPrintable(text));
        // The one source that is exempt from the colon rule: its text must end in a blank and
        // carry no colon at all.
        if (source == "Item : ")
            QVERIFY2(text.endsWith(' ') && !text.contains(':'), qPrintable(text));
        else if (source.endsWith(" : "))
            QVERIFY2(text.endsWith(": "), qPrintable(text));
        else
            QVERIFY2(!text.endsWith(' '), qPrintable(text));
    }

    void unknownSourceStaysEnglish()
    {
        // A source that is not in the table gives an empty label, while translate falls back to
        // the English text itself.
        QCOMPARE(ReportLabels::label("Spanish", "Not a label"), QString());
        QCOMPARE(ReportLanguage("Spanish").translate("HtmlWriter", "Not a label"), QString("Not a label"));
        // An unknown language gives an empty label even for a source that is in the table.
        QCOMPARE(ReportLabels::label("Klingon", "Reading : "), QString());
    }
};

QTEST_MAIN(TestReportLanguage)
#include "tst_reportlanguage.moc"
