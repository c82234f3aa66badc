/*
 * Tests where AppSettings keeps the language file. A folder laid out like an installed prefix, or
 * one that cannot be written, sends writes to the user's folder, while reads still fall back to
 * the file beside the program. A build folder keeps the single file beside the program. The tests
 * also cover the order in which translation files are searched, and whether the application icon
 * and desktop name are set when no icon theme is present. Each test slot gets its own empty
 * temporary root, created by init and removed by cleanup.
 */
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "appsettings.h"
#include "desktopintegration.h"
#include "testsupport.h"

// Where the settings live for a program run from its build folder and for an installed one, and
// where the translation files are found.
class TestAppSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;

    // Each path is resolved under the current test's temporary root.
    QString path(const QString &relative) const { return root->filePath(relative); }

    // A prefix as `cmake --install` lays it out: bin/ and the translations folder.
    void makeInstalledLayout()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("usr/bin"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("usr/share/OculoraIridologySuitQ/translations"))));
    }

    static void write(const QString &file, const QString &key, const QVariant &value)
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(key, value);
    }

private slots:
    void init() { root = std::make_unique<QTemporaryDir>(); }
    void cleanup() { root.reset(); }

    void buildFolderKeepsTheFileBesideTheProgram()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("build"))));
        // A folder with no share/.../translations beside it counts as a build folder.
        const AppSettings::Files files = AppSettings::locate(path(QStringLiteral("build")), path(QStringLiteral("config")));
        QVERIFY(!files.inUserFolder);
        AppSettings::setValue(files, QStringLiteral("Language/language"), 2);
        QCOMPARE(QSettings(path(QStringLiteral("build/language.ini")), QSettings::IniFormat).value(QStringLiteral("Language/language")).toInt(), 2);
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/language")).toInt(), 2);
        // The user folder passed to locate is never touched in this case.
        QVERIFY(!QFile::exists(path(QStringLiteral("config/language.ini"))));
    }

    void installedProgramUsesTheUserFolder()
    {
        makeInstalledLayout();
        // The share/.../translations folder next to bin makes the layout count as installed.
        const AppSettings::Files files = AppSettings::locate(path(QStringLiteral("usr/bin")), path(QStringLiteral("home/.config/OculoraIridologySuitQ")));
        QVERIFY(files.inUserFolder);
        QCOMPARE(files.userFile, path(QStringLiteral("home/.config/OculoraIridologySuitQ/language.ini")));

        // A file an administrator left beside the program gives the defaults...
        write(files.programFile, QStringLiteral("Language/language"), 1);
        write(files.programFile, QStringLiteral("Language/admin"), QStringLiteral("boss"));
        // The value comes from the program file, since no user file exists yet.
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/language"), 0).toInt(), 1);
        // A key found in neither file returns the default passed to value().
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/default"), QStringLiteral("none")).toString(), QStringLiteral("none"));

        // ...the user's choice is written to the user's folder (created on the way) and wins from then on.
        AppSettings::setValue(files, QStringLiteral("Language/language"), 2);
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/language"), 0).toInt(), 2);
        // Keys set only in the program file are still read once a user file exists.
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/admin")).toString(), QStringLiteral("boss"));
        // Writing leaves the program file's own value unchanged.
        QCOMPARE(QSettings(files.programFile, QSettings::IniFormat).value(QStringLiteral("Language/language")).toInt(), 1);
        QCOMPARE(QSettings(files.userFile, QSettings::IniFormat).value(QStringLiteral("Language/language")).toInt(), 2);
    }

    void readOnlyProgramFolderUsesTheUserFolder()
    {
        const QString bin = path(QStringLiteral("opt/bin"));
        QVERIFY(QDir().mkpath(bin));
        write(bin + QStringLiteral("/language.ini"), QStringLiteral("Language/language"), 1);
        // Drops write permission on the program folder. The guard gives it back on every exit,
        // skip included, so that the temporary root can be deleted.
        QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        auto restore = qScopeGuard([&] { QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        // Checked after the change of permissions, because the guard must restore them even when
        // the test is skipped.
        if (geteuid() == 0)
            QSKIP("root may write into any folder; the installed-layout case covers the user folder");
        // Not an installed layout, so only the unwritable folder sends settings to the user
        // folder.
        const AppSettings::Files files = AppSettings::locate(bin, path(QStringLiteral("config")));
        QVERIFY(files.inUserFolder);
        // Reads still fall through to the file beside the program.
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/language")).toInt(), 1);
        AppSettings::setValue(files, QStringLiteral("Language/language"), 0);
        QCOMPARE(AppSettings::value(files, QStringLiteral("Language/language")).toInt(), 0);
    }

    void runningProgramFollowsItsFolder()
    {
        // Tests run from the build tree: the file stays beside the executable, where TestHome puts it.
        TestHome home;
        // The test binary runs from the build tree, so the running program's settings stay beside
        // it.
        QVERIFY(!AppSettings::files().inUserFolder);
        QCOMPARE(AppSettings::filePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"));
        TestHome::setSetting(QStringLiteral("Language/language"), 2);
        QCOMPARE(AppSettings::value(QStringLiteral("Language/language")).toInt(), 2);
    }

    void translationFiles()
    {
        makeInstalledLayout();
        const QString bin = path(QStringLiteral("usr/bin"));
        const QString name = QStringLiteral("/OculoraIridologySuitQ_yue_HK.qm");
        const QString installed = path(QStringLiteral("usr/share/OculoraIridologySuitQ/translations")) + name;
        // With neither file present, the path beside the program is returned.
        QCOMPARE(AppSettings::translationFile(bin, name), bin + name);
        QFile(installed).open(QIODevice::WriteOnly);
        // With only the installed file present, it is found under share/.../translations.
        QCOMPARE(AppSettings::translationFile(bin, name), installed);
        // A file beside the program comes first: a build folder, or a practice's own translation.
        QFile(bin + name).open(QIODevice::WriteOnly);
        QCOMPARE(AppSettings::translationFile(bin, name), bin + name);
    }

    void iconWithoutIconTheme()
    {
        // With no theme name and no theme search paths, the icon cannot come from an icon theme.
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({});
        const QIcon icon = DesktopIntegration::applicationIcon();
        for (const int size : { 16, 32, 48, 64, 128, 256 })
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
        DesktopIntegration::apply();
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        // apply() also sets the desktop file name.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.oculora.iridologysuit"));
    }
};

QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
