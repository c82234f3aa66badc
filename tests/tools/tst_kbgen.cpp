/*
 * Tests the knowledge-base generator from outside: writes a small source tree into a temporary
 * folder, runs the generator program with "db", the source folder and an output path, then reads
 * single cells back through SQLite. The first test checks how each zone's pattern texts are filled
 * in with its name and phrases; the data-driven one removes or adds one key, or misspells a
 * pattern set, and expects exit code 1, the exact error line on stderr and no database file left
 * behind.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The knowledge-base generator on a small source tree of its own: how a language's patterns find
// their phrases, and the build failing, with file and key named, where a translation is short of
// what English has or carries a key no zone reads.
class TestKbgen : public QObject
{
    Q_OBJECT

    using Texts = QMap<QString, QMap<QString, QString>>; // language -> key -> text

    // Two zones: an organ zone with the common patterns and an abstract one whose readings come
    // from the neutral set. Russian words its readings with a phrase of its own ({system_gen}).
    static Texts sources()
    {
        Texts t;
        // Both languages get the same key set, except that Russian names its system phrases
        // system_gen where English uses system.
        for (const QString &lang : {QStringLiteral("English"), QStringLiteral("Russian")}) {
            const QString system = lang == QLatin1String("English") ? QStringLiteral("system") : QStringLiteral("system_gen");
            QMap<QString, QString> &k = t[lang];
            k[QStringLiteral("name.Location1")] = lang + QStringLiteral(" Stomach");
            k[QStringLiteral("name.Location12")] = lang + QStringLiteral(" Vitality");
            for (const QString &set : {QStringLiteral("stomach"), QStringLiteral("vitality")}) {
                // Phrase keys are per set, e.g. "system.stomach" = "English system of stomach" and
                // "care.vitality" = "English care of vitality.".
                k[system + QLatin1Char('.') + set] = QStringLiteral("%1 %2 of %3").arg(lang, system, set);
                k[QStringLiteral("care.") + set] = QStringLiteral("%1 care of %2.").arg(lang, set);
                k[QStringLiteral("advice.") + set] = QStringLiteral("%1 advice for %2.").arg(lang, set);
            }
            // 4 × 4 × 3 = 48 common pattern keys per language, such as text1.c2.Lump; only the
            // twelve with n = 1 get a neutral version too.
            for (int n = 1; n <= 4; ++n)
                for (int c = 1; c <= 4; ++c)
                    for (const char *sign : {"Hole", "Lump", "Crack"}) {
                        const QString key = QStringLiteral("text%1.c%2.%3").arg(n).arg(c).arg(QLatin1String(sign));
                        // The placeholder depends on n: 1 uses the system phrase, 2 care, 3
                        // advice, 4 none; index 0 is never reached.
                        const QString slot = QStringList{QString(), QStringLiteral("{%1}").arg(system),
                                                         QStringLiteral("{care}"), QStringLiteral("{advice}"), QString()}[n];
                        // For instance, "English common text2.c4.Crack in {zone}: {care}", which
                        // the generator is expected to fill with the zone name and the care phrase
                        // of the zone's set.
                        k[key] = QStringLiteral("%1 common %2 in {zone}: %3").arg(lang, key, slot);
                        if (n == 1)
                            k[QStringLiteral("neutral.") + key] = QStringLiteral("%1 neutral %2 in {zone}: %3").arg(lang, key, slot);
                    }
        }
        return t;
    }

    static bool writeFile(const QString &path, const QString &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
    }

    // Columns are tab-separated: table, zone number, picture, phrase set, pattern set; the first
    // line is a comment.
    static QString zones()
    {
        return QStringLiteral("# Table\tZones\tPicture\tPhrases\tPatterns\n"
                              "Location1\t1\to1.jpg\tstomach\tcommon\n"
                              "Location12\t12\to12.jpg\tvitality\tneutral\n");
    }

    // A tree with every file the generator reads; each language file gets one key, tab, text line
    // per entry, in key order since Texts is a QMap.
    static bool writeSources(const QString &dir, const Texts &texts, const QString &zonesFile = zones())
    {
        bool ok = writeFile(dir + QStringLiteral("/zones.tsv"), zonesFile)
                  && writeFile(dir + QStringLiteral("/languages.tsv"), QStringLiteral("English\t英語\t英语\n"))
                  && writeFile(dir + QStringLiteral("/samples/pictures.tsv"), QStringLiteral("# none\n"));
        for (auto lang = texts.begin(); lang != texts.end(); ++lang) {
            QString file;
            for (auto it = lang->begin(); it != lang->end(); ++it)
                file += it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n');
            ok = ok && writeFile(dir + QStringLiteral("/lang/") + lang.key() + QStringLiteral(".tsv"), file);
        }
        return ok;
    }

    struct Run
    {
        int exitCode = -1;
        QString errors;
    };

    static Run kbgen(const QString &sourceDir, const QString &db)
    {
        QProcess p;
        // KBGEN_PATH is a compile-time macro holding the generator's path.
        p.start(QStringLiteral(KBGEN_PATH), {QStringLiteral("db"), sourceDir, db});
        // Sixty seconds at most; on timeout the default Run with exit code -1 and no errors is
        // returned.
        if (!p.waitForFinished(60000))
            return {};
        // A crash also gives -1, so only a normal exit can match 0 or 1.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
    }

    static QString value(const QString &db, const QString &table, const QString &column, const QString &lang)
    {
        // The connection lives in an inner scope so that it and the query are gone before
        // removeDatabase(), which would otherwise find the connection still in use.
        QString out;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kbgen-check"));
            d.setDatabaseName(db);
            if (d.open()) {
                QSqlQuery q(d);
                // Table and column names cannot be bound, so they are quoted into the text, and
                // only the language is a bound value.
                q.prepare(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE Language = ?").arg(column, table));
                q.addBindValue(lang);
                if (q.exec() && q.next())
                    out = q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kbgen-check"));
        return out;
    }

private slots:
    void patternsFindTheirPhrases()
    {
        QTemporaryDir dir;
        QVERIFY(writeSources(dir.path(), sources()));
        const QString db = dir.filePath(QStringLiteral("system.db"));
        const Run run = kbgen(dir.path(), db);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

        // Column Color2Lump1 holds pattern text1.c2.Lump, with {zone} replaced by the zone name
        // and {system} by the stomach set's phrase.
        QCOMPARE(value(db, QStringLiteral("Location1"), QStringLiteral("Color2Lump1"), QStringLiteral("English")),
                 QStringLiteral("English common text1.c2.Lump in English Stomach: English system of stomach"));
        // A language's own phrase for its own grammar.
        QCOMPARE(value(db, QStringLiteral("Location1"), QStringLiteral("Color2Lump1"), QStringLiteral("Russian")),
                 QStringLiteral("Russian common text1.c2.Lump in Russian Stomach: Russian system_gen of stomach"));
        // The neutral zone reads its own patterns where its set has them, the common ones elsewhere.
        QCOMPARE(value(db, QStringLiteral("Location12"), QStringLiteral("Color4Crack1"), QStringLiteral("Russian")),
                 QStringLiteral("Russian neutral text1.c4.Crack in Russian Vitality: Russian system_gen of vitality"));
        // Location12 reads the neutral set, which has only the n = 1 patterns, so text2 falls back
        // to the common pattern and fills {care}.
        QCOMPARE(value(db, QStringLiteral("Location12"), QStringLiteral("Color4Crack2"), QStringLiteral("English")),
                 QStringLiteral("English common text2.c4.Crack in English Vitality: English care of vitality."));
    }

    void incompleteOrStrayTextsFailTheBuild_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("error");
        QTest::newRow("a pattern English has") << "Russian" << "neutral.text1.c3.Lump" << ""
                                               << "lang/Russian.tsv: missing neutral.text1.c3.Lump (lang/English.tsv has it)";
        QTest::newRow("a phrase a pattern uses") << "English" << "care.vitality" << ""
                                                 << "lang/English.tsv: missing care.vitality";
        QTest::newRow("a zone name") << "Russian" << "name.Location12" << "" << "lang/Russian.tsv: missing name.Location12";
        // An empty language marks the row where zones.tsv itself is changed, here by misspelling
        // the neutral pattern set.
        QTest::newRow("a misspelt pattern set") << "" << "" << ""
                                                << "zones.tsv: Location12 names the pattern set nuetral, which "
                                                   "lang/English.tsv does not have";
        QTest::newRow("a misspelt key") << "Russian" << "" << "care.stomahc"
                                        << "lang/Russian.tsv: care.stomahc is not used by any zone";
        // Russian uses system_gen, so a plain system key is stray even though English has it.
        QTest::newRow("a phrase no pattern of the language uses") << "Russian" << "" << "system.stomach"
                                                                  << "lang/Russian.tsv: system.stomach is not used by any zone";
    }

    void incompleteOrStrayTextsFailTheBuild()
    {
        QFETCH(QString, language);
        QFETCH(QString, removed);
        QFETCH(QString, added);
        QFETCH(QString, error);
        QString zonesFile = zones();
        Texts texts = sources();
        if (language.isEmpty())
            zonesFile.replace(QStringLiteral("\tneutral"), QStringLiteral("\tnuetral"));
        if (!removed.isEmpty())
            QVERIFY(texts[language].remove(removed) == 1);
        if (!added.isEmpty())
            texts[language][added] = QStringLiteral("stray text");
        QTemporaryDir dir;
        QVERIFY(writeSources(dir.path(), texts, zonesFile));
        const QString db = dir.filePath(QStringLiteral("system.db"));
        const Run run = kbgen(dir.path(), db);
        QCOMPARE(run.exitCode, 1);
        // The whole line is matched, prefix and newline included, so a longer message that only
        // contains this one does not pass.
        QVERIFY2(run.errors.contains(QStringLiteral("kbgen: ") + error + QLatin1Char('\n')), qPrintable(run.errors));
        // A failed build must not leave a partial database behind.
        QVERIFY(!QFile::exists(db));
    }
};

QTEST_GUILESS_MAIN(TestKbgen)
#include "tst_kbgen.moc"
