/*
 * Drives the report page of the main window through widgets found by object name, clicking and
 * typing as a user would, and checks both what the page shows and what ends up on disk. Each test
 * first calls openClient to log in, store a client with its folders and two iris photographs, and
 * select it. It then writes reports with addReport through ReportGenerator, fills the list with
 * PopulateReport or the Refresh button, and opens one by emitting itemClicked. Message boxes and
 * file dialogs go to the answerer of the test base: answer and answerFile set the reply before the
 * click, and shown and last() record what was asked. Exported PDFs are read back with the poppler
 * tools pdftotext, pdfinfo and pdfimages.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBox>

#include <unistd.h>

#include "dbmanager.h"
#include "filestore.h"
#include "reportdialog.h"
#include "reportgenerator.h"
#include "testsupport.h"

// The report page, driven through its object names as a practitioner would.
class TestReportDialog : public MainWindowTestCase
{
    Q_OBJECT

    int clientId = -1;
    // Two distinct generation times; FileStore::reportFileName turns each into a report's file
    // name, so a test names a report by the time it was written. The name from first sorts before
    // the one from second, which the listing and delete checks rely on.
    const QDateTime first{QDate(2026, 3, 4), QTime(5, 6, 7)};
    const QDateTime second{QDate(2026, 3, 5), QTime(9, 0, 0)};

    ReportDialog *page() const { return window->reportDialog; }
    QListWidget *list() const { return w<QListWidget>("ReportList"); }
    QTextEdit *editor() const { return w<QTextEdit>("ReportTextEdit"); }
    QString label() const { return w<QLabel>("ReportFilename")->text(); }
    void click(const char *button) const { w<QPushButton>(button)->click(); }
    // Depends on clientId, so it points at a real folder only after openClient has replaced the
    // initial -1.
    QString reportFolder() const { return FileStore::reportFolderPath(home->dataRoot(), clientId); }
    // The full path that the list stores under Qt::UserRole and that page()->currentFile holds
    // while that report is shown.
    QString reportPath(const QDateTime &when) const { return reportFolder() + "/" + FileStore::reportFileName(when); }

    // Gives an empty string when the file cannot be opened, so a missing file and an empty file
    // read alike.
    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Truncates any existing file and writes the bytes as given; used to plant entries the listing
    // must skip or the viewer must cope with.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Logs in, registers a client with its folders and two iris photographs, and selects it.
    void openClient(const QString &name = "Mei Chan")
    {
        // The client is owned by whoever is logged in through currentUserId, so the login has to
        // come before the client is built.
        QVERIFY(logIn(*window, "default"));
        clientStruct client;
        client.userid = window->currentUserId;
        client.name = name;
        // This value shows as "Gender : Female" in the exported report and brings in the female
        // picture.
        client.gender = 1;
        client.birthday = "01/02/1986";
        // Appears in the PDF as "Reference : MC-7".
        client.clientreference = "MC-7";
        QVERIFY(window->dbManager->AddClient(client, clientId));
        const QString folder = FileStore::clientFolderPath(home->dataRoot(), clientId);
        // The report folder must exist before ReportGenerator writes into it; anotherClient covers
        // a client that has neither folder.
        for (const char *sub : {"iris", "report"})
            QVERIFY(QDir(folder).mkpath(sub));
        // One uniform 320x240 picture saved under both names, so its size can be found again among
        // the PDF's images and in the editor's resources.
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(QColor(120, 90, 60));
        QVERIFY(photo.save(folder + "/iris/R20260304050000.jpg"));
        QVERIFY(photo.save(folder + "/iris/L20260304050001.jpg"));
        // The window's client list is rebuilt first so that SelectClientId can find the newly
        // stored id.
        window->PopulateClients();
        window->SelectClientId(clientId, false);
        // Selecting in the main window must pass the id on to the report page, which every later
        // listing reads.
        QCOMPARE(page()->clientId, clientId);
    }

    // Writes a report straight through ReportGenerator, without the analysis page, using the same
    // finding for both eyes. The tag prefixes location and symptom, so two reports can be told
    // apart by text such as "Kidney symptom".
    void addReport(const QDateTime &when, const QString &tag = "Liver")
    {
        const QString iris = FileStore::irisFolderPath(home->dataRoot(), clientId);
        resultIrisStruct finding{tag + " zone", "Brown", "Pigment Spot", tag + " symptom", "Rest", "Water", "Walk"};
        const ReportGenerator::Result result =
            ReportGenerator::generate(home->dataRoot(), window->selectedClient, 40, iris + "/R20260304050000.jpg",
                                      iris + "/L20260304050001.jpg", {finding}, {finding}, when);
        // On failure the generator's own error text becomes the test message.
        QVERIFY2(result.written, qPrintable(result.error));
    }

    // The entries' texts in the order the list shows them.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }

    // Exact match on the file name derived from the time; yields nullptr when no such entry is
    // listed.
    QListWidgetItem *entry(const QDateTime &when) const
    {
        const QList<QListWidgetItem *> found = list()->findItems(FileStore::reportFileName(when), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    // Emits the signal directly, so the page's itemClicked handler runs as for a mouse click.
    // Selecting the entry already shown toggles it off, as selectAndDeselect checks.
    void select(const QDateTime &when) const { emit list()->itemClicked(entry(when)); }

    // The point size of the first character of the document.
    qreal shownFontSize() const
    {
        // QTextCursor::charFormat gives the format of the character before the cursor, so the
        // cursor is moved past the first character to read that character's size.
        QTextCursor cursor(editor()->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().fontPointSize();
    }

    // Checks the most recent message only: its title, text, a warning icon and Ok as its only
    // button.
    void checkWarning(const QString &title, const QString &text)
    {
        QVERIFY(!answerer->shown.isEmpty());
        QCOMPARE(answerer->last().title, title);
        QCOMPARE(answerer->last().text, text);
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

private slots:
    // One row per button: object name, caption and tool tip; Refresh has an empty tool tip.
    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("refresh") << "RefreshReport" << "Refresh" << "";
        QTest::newRow("unlock") << "UnlockDocument" << "Unlock" << "Lock / Unlock Document For Editing";
        QTest::newRow("save") << "SaveDocument" << "Save" << "Save Document";
        QTest::newRow("delete") << "DelectDocument" << "Delect" << "Delect Document";
        QTest::newRow("undo") << "UndoEdit" << "Undo" << "Undo Last Edit";
        QTest::newRow("redo") << "RedoEdit" << "Redo" << "Redo Last Edit";
        QTest::newRow("bigger") << "FontUp" << "A+" << "Increase Font Size";
        QTest::newRow("smaller") << "FontDown" << "A-" << "Decrease Font Size";
        QTest::newRow("default size") << "FontNorm" << "A" << "Reset To Default Font Size";
        QTest::newRow("reload") << "ReloadDocument" << "Reload" << "Reload Document";
        QTest::newRow("save as") << "SaveDocumentAs" << "Save As" << "Save File As Different Name";
        QTest::newRow("pdf") << "PrintPDF" << "PDF" << "Output PDF File";
        QTest::newRow("print") << "PrinDocument" << "Print" << "Print Document";
    }
    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        auto *button = w<QPushButton>(name.toLatin1().constData());
        QCOMPARE(button->text(), text);
        QCOMPARE(button->toolTip(), toolTip);
        QCOMPARE(page()->windowTitle(), QString("Form"));
        auto *box = w<QToolBox>("ReportToolBox");
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->widget(0)->objectName(), QString("ToolBoxEditGroup"));
        QCOMPARE(box->itemText(0), QString("Edit Tools"));
        QCOMPARE(box->widget(1)->objectName(), QString("ToolBoxPrintGroup"));
        QCOMPARE(box->itemText(1), QString("Print Tools"));
        QCOMPARE(box->currentIndex(), 0);
        // The PDF and Print buttons must sit inside the print group and all others inside the edit
        // group; RefreshReport is exempt from the group check.
        QVERIFY(w(name == "PrintPDF" || name == "PrinDocument" ? "ToolBoxPrintGroup" : "ToolBoxEditGroup")
                    ->isAncestorOf(button)
                || name == "RefreshReport");
    }

    void focusOrder()
    {
        // The fifteen widgets in the order Tab must visit them.
        const QStringList expected = {"RefreshReport", "ReportList", "ReportTextEdit", "FontDown", "FontNorm",
                                      "FontUp", "ReloadDocument", "UnlockDocument", "UndoEdit", "RedoEdit",
                                      "SaveDocument", "SaveDocumentAs", "DelectDocument", "PrintPDF", "PrinDocument"};
        QStringList chain;
        QWidget *start = w("RefreshReport");
        // The focus chain is circular, so stepping on from RefreshReport walks every focusable
        // widget. Unlisted widgets and repeat visits are skipped, so only the relative order of
        // the listed ones counts.
        for (QWidget *next = start; chain.size() < expected.size(); next = next->nextInFocusChain()) {
            if (expected.contains(next->objectName()) && !chain.contains(next->objectName()))
                chain << next->objectName();
        }
        QCOMPARE(chain, expected);
    }

    // Only the client's reports are listed, by name, each carrying its full path; backups, PDFs,
    // folders and unfinished temporary files are not.
    void listing()
    {
        openClient();
        // Added in reverse order, so the sorted result shows that the list is ordered by name, not
        // by creation.
        addReport(second);
        addReport(first);
        // Each planted entry is one kind the listing must leave out: a backup, a PDF, a hidden
        // partial write, and a folder whose name ends in .html.
        writeFile(reportPath(first) + ".bak", "b");
        writeFile(reportFolder() + "/20260304050607.pdf", "p");
        writeFile(reportFolder() + "/.20260306000000.html.0123abcd.part", "t");
        QVERIFY(QDir(reportFolder()).mkdir("folder.html"));
        click("RefreshReport");
        QCOMPARE(listed(), QStringList({"20260304050607.html", "20260305090000.html"}));
        // The second entry carries the full path of its file, not just the shown name.
        QCOMPARE(list()->item(1)->data(Qt::UserRole).toString(), reportPath(second));
        // A refresh leaves nothing selected and the file-name label empty.
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(label(), QString());
    }

    // Choosing another client never leaves the previous client's reports on show or selectable.
    void anotherClient()
    {
        openClient();
        addReport(first);
        // Fills the list directly, without the Refresh button, so the report can be selected.
        page()->PopulateReport();
        select(first);
        QVERIFY(!editor()->toPlainText().isEmpty());

        clientStruct other;
        other.userid = window->currentUserId;
        other.name = "Bo";
        other.gender = 0;
        int otherId = -1;
        QVERIFY(window->dbManager->AddClient(other, otherId));
        window->PopulateClients();
        // The second client has no report folder at all. The list must still empty, and the view,
        // current file and lock must all reset, rather than keep the first client's report open.
        window->SelectClientId(otherId, false); // no report folder at all
        QCOMPARE(page()->clientId, otherId);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(editor()->toPlainText(), QString());
        QCOMPARE(page()->currentFile, QString());
        QVERIFY(page()->locked);
    }

    // Select shows the report with its pictures at 12 points; a second click on it clears the view.
    void selectAndDeselect()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        select(first);
        QCOMPARE(page()->currentFile, reportPath(first));
        QCOMPARE(label(), QString("20260304050607.html"));
        QVERIFY(editor()->toPlainText().contains("Client : Mei Chan"));
        // The base URL ends in a slash so relative picture sources resolve inside the report
        // folder. Without it, URL resolution would replace the last path segment and "../iris"
        // would miss the client's folder.
        QCOMPARE(editor()->document()->baseUrl(), QUrl::fromLocalFile(reportFolder() + "/"));
        // The iris photo lies one level up from the report folder, while the logo and the gender
        // picture lie two levels up; each must load as a real image resource.
        for (const char *src : {"../iris/R20260304050000.jpg", "../../data/VelumoLogo.png", "../../data/female.png"}) {
            const QVariant picture = editor()->document()->resource(QTextDocument::ImageResource, QUrl(src));
            QVERIFY2(picture.isValid() && !picture.isNull(), src);
        }
        // Both the current and the default size start at 12 points, and the cursor is put back at
        // the start.
        QCOMPARE(page()->fontSize, 12);
        QCOMPARE(page()->defaultFontSize, 12);
        QCOMPARE(shownFontSize(), 12.0);
        QCOMPARE(editor()->textCursor().position(), 0);

        // A second click on the shown entry clears the view and the selection; a third click opens
        // it again.
        select(first);
        QCOMPARE(page()->currentFile, QString());
        QCOMPARE(label(), QString());
        QCOMPARE(editor()->toPlainText(), QString());
        QVERIFY(list()->selectedItems().isEmpty());

        select(first);
        QCOMPARE(page()->currentFile, reportPath(first));
    }

    // Every report is shown as it is on disk: edits, printing's margin, the undo history and the
    // pictures of what was shown before do not carry over, and the load itself cannot be undone.
    void loadStartsAfresh()
    {
        openClient();
        addReport(first, "Liver");
        addReport(second, "Kidney");
        page()->PopulateReport();
        // Unlocked before any report is shown, so the typing below edits the first report.
        click("UnlockDocument");
        select(first);
        // Remembered so the check after switching reports can show that the print margin, which
        // PDF export sets, is dropped.
        const qreal margin = editor()->document()->documentMargin();
        QTest::keyClicks(editor(), "Seen ");
        answerer->answerFile(home->home() + "/export.pdf");
        click("PrintPDF");
        QCOMPARE(editor()->document()->documentMargin(), ReportDialog::printMargin);

        // Switching to the other report must discard the unsaved typing, leave the document
        // unmodified with no undo history, and ignore an Undo click.
        select(second);
        const QString shown = editor()->toPlainText();
        QVERIFY(shown.contains("Kidney symptom"));
        QVERIFY(!shown.contains("Seen "));
        QCOMPARE(editor()->document()->documentMargin(), margin);
        QVERIFY(!editor()->document()->isModified());
        QVERIFY(!editor()->document()->isUndoAvailable());
        click("UndoEdit");
        QCOMPARE(editor()->toPlainText(), shown);
        QCOMPARE(shownFontSize(), 12.0);

        // The photo is first cached at 320 pixels wide. It is replaced on disk by a 64-pixel
        // picture, and a reload must show the new width, so cached pictures do not outlive a load.
        const QUrl photo("../iris/R20260304050000.jpg");
        QCOMPARE(editor()->document()->resource(QTextDocument::ImageResource, photo).value<QPixmap>().width(), 320);
        QImage retaken(64, 48, QImage::Format_RGB32);
        retaken.fill(Qt::darkGray);
        QVERIFY(retaken.save(FileStore::irisFolderPath(home->dataRoot(), clientId) + "/R20260304050000.jpg"));
        click("ReloadDocument");
        QCOMPARE(editor()->document()->resource(QTextDocument::ImageResource, photo).value<QPixmap>().width(), 64);
    }

    void lockAndUnlock()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        // Editing and file-changing buttons are disabled while locked; the view, reload and print
        // buttons stay enabled in both states.
        const char *guarded[] = {"UndoEdit", "RedoEdit", "SaveDocument", "SaveDocumentAs", "DelectDocument"};
        QVERIFY(page()->locked);
        for (const char *name : guarded)
            QVERIFY2(!w(name)->isEnabled(), name);
        for (const char *name : {"FontUp", "FontDown", "FontNorm", "ReloadDocument", "PrintPDF", "PrinDocument"})
            QVERIFY2(w(name)->isEnabled(), name);

        select(first);
        const QString shown = editor()->toPlainText();
        // While locked the editor ignores typing, so the text is unchanged.
        QTest::keyClicks(editor(), "typed while locked");
        QCOMPARE(editor()->toPlainText(), shown);

        click("UnlockDocument");
        QVERIFY(!page()->locked);
        QCOMPARE(w<QPushButton>("UnlockDocument")->text(), QString("Lock"));
        for (const char *name : guarded)
            QVERIFY2(w(name)->isEnabled(), name);
        // The cursor sits at position 0 after loading, so the typed text lands at the very
        // beginning.
        QTest::keyClicks(editor(), "Seen ");
        QVERIFY(editor()->toPlainText().startsWith("Seen "));
        click("UndoEdit");
        QCOMPARE(editor()->toPlainText(), shown);
        click("RedoEdit");
        QVERIFY(editor()->toPlainText().startsWith("Seen "));

        // The lock outlives a change of report, not a change of client.
        click("RefreshReport");
        QVERIFY(!page()->locked);
        window->ResetSelectedClient();
        QVERIFY(page()->locked);
        QCOMPARE(w<QPushButton>("UnlockDocument")->text(), QString("Unlock"));
    }

    void fontSizes()
    {
        // Before any report the buttons start from 12.
        click("FontUp");
        QCOMPARE(page()->fontSize, 13);
        click("FontNorm");
        QCOMPARE(page()->fontSize, 12);

        openClient();
        addReport(first);
        page()->PopulateReport();
        select(first);
        // Each click adds one point up to 16, and a further click leaves it at 16; the cursor
        // stays at the start throughout.
        for (int expected : {13, 14, 15, 16, 16}) {
            click("FontUp");
            QCOMPARE(page()->fontSize, expected);
        }
        QCOMPARE(shownFontSize(), 16.0);
        QCOMPARE(editor()->textCursor().position(), 0);
        click("FontNorm");
        QCOMPARE(page()->fontSize, 12);
        // Downwards the size stops at 9: 11, 10, 9, then 9 again.
        for (int expected : {11, 10, 9, 9}) {
            click("FontDown");
            QCOMPARE(page()->fontSize, expected);
        }
        QCOMPARE(shownFontSize(), 9.0);
        // Reloading the document returns to the default 12 points.
        click("ReloadDocument");
        QCOMPARE(page()->fontSize, 12);
        QCOMPARE(shownFontSize(), 12.0);
    }

    // The first save keeps the generated report as ".bak"; later saves never touch it. Saving
    // reloads the document.
    void saveKeepsTheFirstVersion()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        // The generated content is read before any edit, to compare with the backup later.
        const QString generated = read(reportPath(first));
        select(first);
        click("UnlockDocument");
        // The size is raised before saving; it is back to 12 afterwards because saving reloads the
        // document.
        click("FontUp");
        QTest::keyClicks(editor(), "First edit. ");
        click("SaveDocument");
        QCOMPARE(answerer->last().title, QString("Report saved"));
        QCOMPARE(answerer->last().text, QString("Report was saved!"));
        QCOMPARE(answerer->last().icon, QMessageBox::Information);
        // The backup holds the report exactly as generated.
        QCOMPARE(read(FileStore::reportBackupPath(reportPath(first))), generated);
        QVERIFY(read(reportPath(first)).contains("First edit. "));
        // The saved report still names its pictures relative to its folder, and they still show.
        QVERIFY(read(reportPath(first)).contains("src=\"../iris/R20260304050000.jpg\""));
        QVERIFY(!editor()->document()->resource(QTextDocument::ImageResource, QUrl("../iris/R20260304050000.jpg")).isNull());
        QCOMPARE(page()->fontSize, 12);
        QCOMPARE(editor()->textCursor().position(), 0);
        QVERIFY(editor()->toPlainText().startsWith("First edit. "));

        // Typed at position 0 again, so the second edit comes before the first; the backup still
        // holds the generated version.
        QTest::keyClicks(editor(), "Second edit. ");
        click("SaveDocument");
        QVERIFY(read(reportPath(first)).contains("Second edit. First edit. "));
        QCOMPARE(read(FileStore::reportBackupPath(reportPath(first))), generated);
        QCOMPARE(listed(), QStringList({"20260304050607.html"}));
        // The folder holds just the report and its single backup, with no hidden leftovers from
        // writing.
        QCOMPARE(QDir(reportFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"20260304050607.html", "20260304050607.html.bak"}));
    }

    // A failed save says why and changes nothing on disk.
    void failedSave()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        select(first);
        click("UnlockDocument");
        QTest::keyClicks(editor(), "Unsaved. ");
        // Moving the whole report folder aside makes the save fail with "No such file or
        // directory". The save must not recreate the folder, and the unsaved text stays in the
        // editor.
        const QString moved = reportFolder() + ".moved";
        QVERIFY(QDir().rename(reportFolder(), moved));
        click("SaveDocument");
        checkWarning("Warning", "Cannot save file: No such file or directory");
        QVERIFY(!QFileInfo::exists(reportFolder()));
        QVERIFY(QDir().rename(moved, reportFolder()));
        QCOMPARE(editor()->toPlainText().left(9), QString("Unsaved. "));

        // Skipped when running as root, because root is not held back by file permission bits.
        if (::geteuid() != 0) {
            const QString before = read(reportPath(first));
            // A read-only report file gives "Permission denied" and keeps its previous contents;
            // write permission is given back afterwards.
            QFile::setPermissions(reportPath(first), QFile::ReadOwner);
            click("SaveDocument");
            checkWarning("Warning", "Cannot save file: Permission denied");
            QFile::setPermissions(reportPath(first), QFile::ReadOwner | QFile::WriteOwner);
            QCOMPARE(read(reportPath(first)), before);
        }
    }

    void saveAs()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        select(first);
        click("UnlockDocument");
        QTest::keyClicks(editor(), "Copy. ");
        // Save As proposes the current file name and writes the edited text to the chosen path.
        // The shown file, its missing backup and its contents on disk stay untouched.
        const QString target = home->home() + "/copy.html";
        answerer->answerFile(target);
        click("SaveDocumentAs");
        QCOMPARE(answerer->last().kind, QString("file"));
        QCOMPARE(answerer->last().title, QString("Save as"));
        QCOMPARE(answerer->last().proposedFile, QString("20260304050607.html"));
        QVERIFY(read(target).contains("Copy. "));
        QCOMPARE(page()->currentFile, reportPath(first));
        QVERIFY(!QFileInfo::exists(FileStore::reportBackupPath(reportPath(first))));
        QVERIFY(!read(reportPath(first)).contains("Copy. "));

        // A target in a folder that does not exist gives the same "No such file or directory"
        // warning as a failed save.
        answerer->answerFile(home->home() + "/missing/copy.html");
        click("SaveDocumentAs");
        checkWarning("Warning", "Cannot save file: No such file or directory");
    }

    void deleteKeepsTheBackup()
    {
        openClient();
        addReport(first);
        addReport(second);
        page()->PopulateReport();
        select(first);
        click("UnlockDocument");
        // A save without edits is enough to create the backup.
        click("SaveDocument");
        const QString bak = FileStore::reportBackupPath(reportPath(first));
        QVERIFY(QFileInfo::exists(bak));

        // The reply is queued before the click because the confirmation box is answered from it;
        // No keeps the file and the view.
        answerer->answer(QMessageBox::No);
        click("DelectDocument");
        QCOMPARE(answerer->last().title, QString("Delete report"));
        QCOMPARE(answerer->last().text, "Do you want to delete report " + reportPath(first) + "?");
        QCOMPARE(answerer->last().buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(QFileInfo::exists(reportPath(first)));
        QCOMPARE(page()->currentFile, reportPath(first));

        // Yes removes the report but keeps its backup, drops the entry from the list, and clears
        // the label and the view.
        answerer->answer(QMessageBox::Yes);
        click("DelectDocument");
        QVERIFY(!QFileInfo::exists(reportPath(first)));
        QVERIFY(QFileInfo::exists(bak));
        QCOMPARE(listed(), QStringList({"20260305090000.html"}));
        QCOMPARE(page()->currentFile, QString());
        QCOMPARE(label(), QString());
        QCOMPARE(editor()->toPlainText(), QString());
    }

    // Without a shown report, the file commands say so; delete and reload do nothing.
    void nothingSelected_data()
    {
        // Save, Save As, PDF and Print warn when no report is shown; delete and reload stay
        // silent.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("warns");
        QTest::newRow("save") << "SaveDocument" << true;
        QTest::newRow("save as") << "SaveDocumentAs" << true;
        QTest::newRow("pdf") << "PrintPDF" << true;
        QTest::newRow("print") << "PrinDocument" << true;
        QTest::newRow("delete") << "DelectDocument" << false;
        QTest::newRow("reload") << "ReloadDocument" << false;
    }
    void nothingSelected()
    {
        QFETCH(QString, button);
        QFETCH(bool, warns);
        openClient();
        addReport(first);
        page()->PopulateReport();
        // Unlocked so the guarded buttons are enabled; a disabled button would ignore the click
        // and prove nothing.
        click("UnlockDocument");
        click(button.toLatin1().constData());
        if (warns) {
            QCOMPARE(answerer->shown.size(), 1);
            checkWarning("No file selected", "Please select a report!");
        } else {
            QCOMPARE(answerer->shown.size(), 0);
        }
        // None of these clicks may remove the existing report.
        QVERIFY(QFileInfo::exists(reportPath(first)));
    }

    // Files that are not what they should be: shown as text, shown as nothing, refused with the
    // reason; a refused file leaves the shown report, and its name, in place.
    void badFiles_data()
    {
        // Size -1 keeps the written length; a larger size extends the file with zero bytes.
        // "(kept)" means the previous report must stay shown.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("warning");
        QTest::newRow("plain text") << QByteArray("a < b\nsecond line\n") << qint64(-1) << false
                                    << "a < b\nsecond line\n" << "";
        QTest::newRow("empty") << QByteArray() << qint64(-1) << false << "" << "";
        // 20 * 1024 * 1024 = 20971520 bytes, shown in the warning as 20.0 MB, so the page counts a
        // megabyte as 1024 * 1024 bytes.
        QTest::newRow("20 MB") << QByteArray("<html>") << qint64(20 * 1024 * 1024) << false << "(kept)"
                               << "Cannot open file: The file holds 20.0 MB, too much to show as a report.";
        QTest::newRow("vanished") << QByteArray() << qint64(-1) << true << "(kept)"
                                  << "Cannot open file: No such file or directory";
    }
    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(bool, remove);
        QFETCH(QString, shown);
        QFETCH(QString, warning);
        openClient();
        addReport(first);
        // Named for a later time than first, so it is listed after the good report.
        const QString bad = reportFolder() + "/20260401000000.html";
        writeFile(bad, content);
        if (size >= 0)
            QVERIFY(QFile::resize(bad, size));
        page()->PopulateReport();
        select(first);
        const QString report = editor()->toPlainText();
        // Removed after the list was filled, so the entry is still there when it is clicked.
        if (remove)
            QVERIFY(QFile::remove(bad));

        // value(0) yields nullptr if the entry were not listed.
        emit list()->itemClicked(list()->findItems("20260401000000.html", Qt::MatchExactly).value(0));
        if (warning.isEmpty()) {
            QCOMPARE(answerer->shown.size(), 0);
            QCOMPARE(editor()->toPlainText(), shown);
            QCOMPARE(page()->currentFile, bad);
        } else {
            checkWarning("Warning", warning);
            // A refused file leaves the previous report, its current file, its label and its
            // current list entry in place.
            QCOMPARE(editor()->toPlainText(), report);
            QCOMPARE(page()->currentFile, reportPath(first));
            QCOMPARE(label(), QString("20260304050607.html"));
            QCOMPARE(list()->currentItem(), entry(first));
        }
    }

    // The exported PDF says what the report says, in A4, with the name exactly as typed.
    void pdfExport()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils, installed by scripts/setup.sh) is needed");
        // A name holding markup and quotes must come out in the PDF exactly as typed, so it cannot
        // have been treated as HTML.
        openClient("Ann <i>&amp;</i> \"Bo\"");
        addReport(first);
        page()->PopulateReport();
        select(first);
        const QString target = home->home() + "/export.pdf";
        answerer->answerFile(target);
        click("PrintPDF");
        QCOMPARE(answerer->last().title, QString("Save to PDF"));
        QCOMPARE(answerer->last().proposedFile, QString("20260304050607.pdf"));
        QVERIFY(read(target).startsWith("%PDF"));
        // Exporting leaves the print margin on the document, and no partial .part file behind in
        // the target folder.
        QCOMPARE(editor()->document()->documentMargin(), ReportDialog::printMargin);
        QCOMPARE(QDir(home->home()).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());

        QProcess process;
        // -layout keeps each "Label : value" pair on one line of the text output.
        process.start(pdftotext, {"-layout", target, "-"});
        QVERIFY(process.waitForFinished(60000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        for (const char *expected : {"Client : Ann <i>&amp;</i> \"Bo\"", "Reference : MC-7", "Gender : Female",
                                     "Right Iris File : R20260304050000", "Left Iris File : L20260304050001",
                                     "Location : Liver zone", "Reading :", "Liver symptom"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));

        QProcess info;
        info.start(QStandardPaths::findExecutable("pdfinfo"), {target});
        QVERIFY(info.waitForFinished(60000));
        // pdfinfo reports the page size, which must be A4.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains("(A4)"));

        // Logo, client picture and both iris photographs are in the PDF, not placeholders.
        QProcess images;
        images.start(QStandardPaths::findExecutable("pdfimages"), {"-list", target});
        QVERIFY(images.waitForFinished(60000));
        // The first two lines of pdfimages -list are headers and are skipped. In each row column 2
        // is the type and columns 3 and 4 are width and height, so a row "1 0 image 320 240 ..."
        // becomes "320x240".
        const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QStringList sizes; // width x height of each picture, from the listing's columns
        for (const QString &row : rows.mid(2)) {
            const QStringList columns = row.simplified().split(' ');
            if (columns.value(2) == "image")
                sizes << columns.value(3) + "x" + columns.value(4);
        }
        // Both iris photographs are 320x240, and logo, client picture and the two photos give at
        // least four images.
        QVERIFY2(sizes.contains("320x240"), qPrintable(rows.join('\n')));
        QVERIFY2(sizes.count("320x240") >= 2, qPrintable(rows.join('\n')));
        QVERIFY2(sizes.size() >= 4, qPrintable(rows.join('\n')));
    }

    void pdfIntoAFolderThatCannotBeWritten()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        select(first);
        answerer->answerFile(home->home() + "/missing/export.pdf");
        click("PrintPDF");
        checkWarning("Warning", "Cannot save file: No such file or directory");
        // A failed export must not create the missing folder.
        QVERIFY(!QFileInfo::exists(home->home() + "/missing"));

        if (::geteuid() != 0) {
            const QString locked = home->home() + "/locked";
            QVERIFY(QDir().mkdir(locked));
            // A folder that can be listed and entered but not written gives "Permission denied"
            // and must stay empty afterwards.
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
            answerer->answerFile(locked + "/export.pdf");
            click("PrintPDF");
            checkWarning("Warning", "Cannot save file: Permission denied");
            QCOMPARE(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
    }

    // Cancelling the system print dialog prints nothing and leaves the document as it was.
    void printCancelled()
    {
        openClient();
        addReport(first);
        page()->PopulateReport();
        select(first);
        const qreal margin = editor()->document()->documentMargin();
        bool dialogShown = false;
        // The print dialog blocks inside the click until it closes, so a timer polls every 5 ms
        // for the modal print dialog and rejects it. dialogShown proves the dialog actually
        // appeared.
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        cancel.start(5);
        click("PrinDocument");
        QVERIFY(dialogShown);
        // Cancelling keeps the margin and shows no message.
        QCOMPARE(editor()->document()->documentMargin(), margin);
        QVERIFY(answerer->shown.isEmpty());
    }

    void reportNotWrittenWarning()
    {
        // The reason contains markup; the message must show it literally in plain text, after a
        // fixed lead-in and before the advice about the kept findings.
        ReportDialog::warnReportNotWritten(window.get(), "A report named <b>x</b> already exists.");
        checkWarning("Report not written",
                     "The report could not be written: A report named <b>x</b> already exists.\n"
                     "The findings are kept. Finish the analysis again to write them.");
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
    }
};

// QTEST_MAIN creates the application and runs every private slot, with its data rows. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"
