/*
 * Installs the build tree once into a temporary staging folder with cmake's install step and
 * DESTDIR, then checks the staged result from several sides. initTestCase must run first because
 * it sets usr, on which every path helper and check builds. run() starts external tools with
 * merged output and a two-minute limit, and tool() finds them on PATH. The checks then cover the
 * file layout, the icon images, the SVG, the menu entry and the metadata through their validators,
 * and finally start the installed program with a fresh HOME and inspect what it wrote there.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "appsettings.h"

// `cmake --install` into a staging folder, as the Debian package is made: the files land where
// the desktop finds them, the menu entry and the metadata pass the desktop's own validators, and
// the installed program finds its translations and keeps its settings in the user's folder.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir stage;
    // Staged /usr root, empty until initTestCase has installed successfully.
    QString usr;
    // One id shared by the menu entry, metadata and icon file names; menuEntry also expects it as
    // the Icon value.
    const QString appId = QStringLiteral("com.oculora.iridologysuit");

    // Outcome of one external command; exitCode stays -1 and output stays empty when the process
    // did not start or did not finish in time.
    struct Run
    {
        int exitCode = -1;
        QString output;
    };

    // Starts program with args in env, waits up to 120 s and returns its stdout and stderr
    // together as UTF-8; a crash maps to -1, so callers that require 0 fail either way.
    static Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // Merged so one readAll carries both the tool's messages and its errors into the failure
        // text.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        Run r;
        if (!p.waitForStarted() || !p.waitForFinished(120000))
            return r;
        // exitCode is only meaningful after a normal exit, so a crashed tool never reports 0.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.output = QString::fromUtf8(p.readAll());
        return r;
    }

    // An empty result is also logged with the setup hint, so the QVERIFY that follows fails with a
    // reason.
    static QString tool(const char *name)
    {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (path.isEmpty())
            qWarning("%s is missing: run scripts/setup.sh", name);
        return path;
    }

    QString desktopFile() const { return usr + QStringLiteral("/share/applications/") + appId + QStringLiteral(".desktop"); }
    QString metainfoFile() const { return usr + QStringLiteral("/share/metainfo/") + appId + QStringLiteral(".metainfo.xml"); }

private slots:
    // DESTDIR prefixes every installed path, so --prefix /usr lands under stage/usr and not in the
    // real /usr; the cmake command and build folder come from compile-time definitions.
    void initTestCase()
    {
        QVERIFY(stage.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), stage.path());
        const Run install = run(QStringLiteral(OCULORA_CMAKE_COMMAND),
                                { QStringLiteral("--install"), QStringLiteral(OCULORA_BUILD_DIR), QStringLiteral("--prefix"), QStringLiteral("/usr") }, env);
        // A failed install shows cmake's output and ends the test case, since none of the other
        // checks could pass.
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        // Set only after a successful install.
        usr = stage.path() + QStringLiteral("/usr");
    }

    // Each row is a path relative to the staged usr folder.
    void layout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("program") << QStringLiteral("bin/OculoraIridologySuitQ");
        QTest::newRow("traditional Chinese") << QStringLiteral("share/OculoraIridologySuitQ/translations/OculoraIridologySuitQ_yue_HK.qm");
        QTest::newRow("simplified Chinese") << QStringLiteral("share/OculoraIridologySuitQ/translations/OculoraIridologySuitQ_simp_HK.qm");
        QTest::newRow("menu entry") << QStringLiteral("share/applications/com.oculora.iridologysuit.desktop");
        QTest::newRow("metadata") << QStringLiteral("share/metainfo/com.oculora.iridologysuit.metainfo.xml");
    }
    void layout()
    {
        QFETCH(QString, file);
        // size() is 0 both for a missing file and for an empty one, so this fails on either.
        QVERIFY2(QFileInfo(usr + QLatin1Char('/') + file).size() > 0, qPrintable(file));
    }

    // One row per fixed hicolor size, named for example "48x48".
    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QTest::addRow("%dx%d", size, size) << size;
    }
    void icons()
    {
        QFETCH(int, size);
        // %1 fills both sides, so 48 gives hicolor/48x48/apps/<id>.png; a missing or unreadable
        // file gives a null image of size 0x0, which fails the compare.
        const QImage icon(usr + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(size) + appId + QStringLiteral(".png"));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

    // Reads the SVG as XML, keeping the viewBox of the svg element and counting path elements.
    void scalableIcon()
    {
        QFile svg(usr + QStringLiteral("/share/icons/hicolor/scalable/apps/") + appId + QStringLiteral(".svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        int paths = 0;
        QString viewBox;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                if (xml.name() == QLatin1String("svg"))
                    viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
                // The comparison adds 1 for each path element and 0 for anything else.
                paths += xml.name() == QLatin1String("path");
            }
        }
        // Checked after the loop, because malformed XML ends the loop early with the error set.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(viewBox, QStringLiteral("0 0 256 256"));
        // More than ten paths, so a near-empty drawing fails.
        QVERIFY(paths > 10);
    }

    // The validator must exit 0 and print nothing at all; a warning alone fails the check.
    void menuEntry()
    {
        const QString validator = tool("desktop-file-validate");
        QVERIFY(!validator.isEmpty());
        const Run check = run(validator, { desktopFile() });
        QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), qPrintable(check.output));

        // The menu command is the installed program, and the icon is the one installed in the theme.
        QSettings entry(desktopFile(), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        // Exec is read as a bare file name and joined to the staged bin folder.
        QVERIFY(QFileInfo(usr + QStringLiteral("/bin/") + entry.value(QStringLiteral("Exec")).toString()).isExecutable());
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), appId);
    }

    // Searches the raw file text; each key must start a line, for example "\nComment[zh_TW]=", so
    // the same text inside a value does not count.
    void menuEntryLanguages()
    {
        QFile file(desktopFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char *locale : { "zh_HK", "zh_TW", "zh_CN" }) {
            for (const char *key : { "Name", "Comment" }) {
                const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), QLatin1String(locale));
                QVERIFY2(text.contains(line), qPrintable(line));
            }
        }
    }

    // Pedantic validation without network; besides the exit code, any output tagged P: or I: fails
    // the check.
    void metadata()
    {
        const QString validator = tool("appstreamcli");
        QVERIFY(!validator.isEmpty());
        const Run file = run(validator, { QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), metainfoFile() });
        QVERIFY2(file.exitCode == 0, qPrintable(file.output));
        QVERIFY2(!file.output.contains(QLatin1String("P:")) && !file.output.contains(QLatin1String("I:")), qPrintable(file.output));
        // The tree check also ties the metadata to the menu entry and the icon.
        const Run tree = run(validator, { QStringLiteral("validate-tree"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), stage.path() });
        QVERIFY2(tree.exitCode == 0, qPrintable(tree.output));

        QFile xmlFile(metainfoFile());
        QVERIFY(xmlFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&xmlFile);
        QStringList names, summaries;
        QString release;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Empty for an element without xml:lang, so the untranslated name or summary is
            // recorded as a null string.
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            if (xml.name() == QLatin1String("name"))
                names << lang;
            else if (xml.name() == QLatin1String("summary"))
                summaries << lang;
            else if (xml.name() == QLatin1String("release"))
                release = xml.attributes().value(QLatin1String("version")).toString();
        }
        // Exact order and count: the untranslated entry first, then the three locales; a duplicate
        // or a missing translation fails.
        const QStringList languages { QString(), QStringLiteral("zh_HK"), QStringLiteral("zh_TW"), QStringLiteral("zh_CN") };
        QCOMPARE(names, languages);
        QCOMPARE(summaries, languages);
        // With several release elements the last one read is compared.
        QCOMPARE(release, QStringLiteral("1.1.0"));
    }

    // Calls AppSettings as if the program ran from the staged bin folder: the translation name
    // must resolve into the installed data folder, and locate, given the stage's config folder,
    // must report the user folder.
    void installedProgramFindsItsFiles()
    {
        const QString bin = usr + QStringLiteral("/bin");
        QCOMPARE(AppSettings::translationFile(bin, QStringLiteral("/OculoraIridologySuitQ_simp_HK.qm")),
                 usr + QStringLiteral("/share/OculoraIridologySuitQ/translations/OculoraIridologySuitQ_simp_HK.qm"));
        QVERIFY(AppSettings::locate(bin, stage.path() + QStringLiteral("/config")).inUserFolder);
    }

    // The installed program itself, started as the menu starts it, with the language a practitioner
    // chose on the user page: it reads that choice from the user's folder, finds its translation in
    // the installed data folder, writes its own settings there too and never beside itself.
    void installedProgramStartsInTheChosenLanguage()
    {
        QTemporaryDir home;
        // The database read below lives under this Documents folder.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        const QString userFile = home.path() + QStringLiteral("/.config/OculoraIridologySuitQ/language.ini");
        {
            // The block ends the QSettings object, so the choice is on disk before the program
            // starts.
            QSettings chosen(userFile, QSettings::IniFormat);
            chosen.setValue(QStringLiteral("Language/language"), 2);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // Offscreen, so the program runs without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Both removed, so the program's folders follow the temporary HOME.
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        QProcess program;
        program.setProcessEnvironment(env);
        // Forwarded, so the program's own output appears in the test log.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(usr + QStringLiteral("/bin/OculoraIridologySuitQ"), {});
        QVERIFY(program.waitForStarted());
        // Kills and reaps the program if a check below returns early.
        auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        // The first start records the built-in accounts' logins once it has created them.
        QTRY_VERIFY_WITH_TIMEOUT(QSettings(userFile, QSettings::IniFormat).contains(QStringLiteral("Language/default")), 60000);
        // Dismissed so the program is stopped here, before the files it wrote are read.
        stop.dismiss();
        program.kill();
        program.waitForFinished();

        // Nothing was written beside the installed program.
        QVERIFY(!QFile::exists(usr + QStringLiteral("/bin/language.ini")));
        // The program kept the chosen value and did not overwrite it.
        QCOMPARE(QSettings(userFile, QSettings::IniFormat).value(QStringLiteral("Language/language")).toInt(), 2);
        {
            // A named connection so it does not collide with any default one; the block ends db
            // and query before removeDatabase, which warns about connections still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("installed"));
            db.setDatabaseName(home.path() + QStringLiteral("/Documents/OculoraIridologySuitQ/data.db"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Fails both when the query errors and when no row with id 2 exists.
            QVERIFY(query.exec(QStringLiteral("SELECT name FROM user WHERE userid = 2")) && query.next());
            // Named in simplified Chinese: the translation came from share/OculoraIridologySuitQ/translations.
            QCOMPARE(query.value(0).toString(), QStringLiteral("默认用户"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("installed"));
    }
};

// Provides main(), which creates the application object and runs every private slot in order.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
