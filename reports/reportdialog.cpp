#include "reportdialog.h"
#include "ui_reportdialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "filestore.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "reportgenerator.h"
#include "touchscroll.h"

ReportDialog::ReportDialog(MainWindow *parent) : QWidget(parent), ui(new Ui::ReportDialog), window(parent)
{
    ui->setupUi(this);
    shownMargin = ui->ReportTextEdit->document()->documentMargin();

    TouchScroll::setUp(ui->ReportList);
    ui->ReportList->setUniformItemSizes(true);

    // A newly chosen client's reports are listed at once.
    connect(parent, &MainWindow::clientChanged, this, &ReportDialog::SetAll);

    ResetAll();
}

ReportDialog::~ReportDialog()
{
    delete ui;
}

void ReportDialog::SetAll(int id)
{
    if (id <= 0)
        return;
    clientId = id;
    clientFolder = FileStore::clientFolderPath(window->dataRootPath, id);
    reportFolder = FileStore::reportFolderPath(window->dataRootPath, id);
    // A missing report folder lists nothing rather than leaving another client's reports on show.
    PopulateReport();
}

void ReportDialog::ResetAll()
{
    clientId = -1;
    reportFolder.clear();
    clientFolder.clear();
    currentFile.clear();
    currentItem = nullptr;
    clearView();
    // The entries carry the previous client's report paths; none may stay selectable.
    ui->ReportList->clear();
    setLocked(true);
}

void ReportDialog::PopulateReport()
{
    QListWidget *list = ui->ReportList;
    list->clear();
    currentItem = nullptr;
    for (const QString &name : FileStore::listReportFiles(reportFolder)) {
        auto *item = new QListWidgetItem(name);
        item->setData(Qt::UserRole, reportFolder + QLatin1Char('/') + name);
        list->addItem(item);
    }
    list->clearSelection();
}

bool ReportDialog::LoadReport()
{
    if (currentFile.isEmpty())
        return false;
    QFile file(currentFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MessageBox::warn(this, tr("Warning"), tr("Cannot open file: ") + file.errorString());
        return false;
    }
    if (file.size() > largestShownReport) {
        MessageBox::warn(this, tr("Warning"),
             tr("Cannot open file: ")
                 + tr("The file holds %1 MB, too much to show as a report.").arg(double(file.size()) / (1024 * 1024), 0, 'f', 1));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        MessageBox::warn(this, tr("Warning"), tr("Cannot open file: ") + file.errorString());
        return false;
    }
    const QString content = QString::fromUtf8(bytes);

    // A report is one large table, and the editor lays tables out whole (nested tables several
    // times over), so every change to the shown document costs a full layout of the report. The
    // report is therefore loaded in a way that lays it out exactly once: everything that would
    // change the old content's layout (base address, margin) is set on the emptied document,
    // the parse and the font size are one edit, which the layout sees as a single change, and
    // the vertical scroll bar is in place beforehand, so that its appearing does not narrow the
    // page and lay the report out again.
    QTextEdit *editor = ui->ReportTextEdit;
    QTextDocument *document = editor->document();
    // Loading, with its font size, is not an edit: Undo starts from the report as loaded.
    document->setUndoRedoEnabled(false);
    // Also forgets the previous report's pictures, which may share this report's relative names.
    document->clear();
    // Printing leaves its margin in the document; a report is shown with the editor's own.
    document->setDocumentMargin(shownMargin);
    // The report names its pictures relative to its own folder (the client's report folder). The
    // copy that printing makes of a document keeps its URL but not its base address, so both are
    // set, or printed and exported reports would lose every picture.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(currentFile).absolutePath() + QLatin1Char('/'));
    document->setBaseUrl(folder);
    document->setMetaInformation(QTextDocument::DocumentUrl, folder.toString());

    const Qt::ScrollBarPolicy scrollBarPolicy = editor->verticalScrollBarPolicy();
    if (scrollBarPolicy == Qt::ScrollBarAsNeeded)
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (Qt::mightBeRichText(content))
        document->setHtml(content);
    else
        document->setPlainText(content);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(12);
    cursor.mergeCharFormat(format);
    cursor.endEditBlock();
    // A report shorter than the editor loses the scroll bar again and is laid out at full width.
    editor->setVerticalScrollBarPolicy(scrollBarPolicy);

    const qreal size = cursor.charFormat().fontPointSize();
    fontSize = defaultFontSize = size > 0 ? qRound(size) : 12;
    document->setUndoRedoEnabled(true);
    document->setModified(false);

    editor->moveCursor(QTextCursor::Start);
    return true;
}

void ReportDialog::warnReportNotWritten(QWidget *parent, const QString &reason)
{
    MessageBox::warn(parent, ReportGenerator::failureTitle(), ReportGenerator::failureText(reason));
}

void ReportDialog::on_ReportList_itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    if (item == currentItem) {
        currentItem = nullptr;
        currentFile.clear();
        clearView();
        return;
    }
    QListWidgetItem *const previousItem = currentItem;
    const QString previousFile = currentFile;
    const QString previousName = ui->ReportFilename->text();

    currentItem = item;
    currentFile = item->data(Qt::UserRole).toString();
    ui->ReportFilename->setText(QFileInfo(currentFile).fileName());
    if (LoadReport())
        return;
    // The editor still shows the previous report: name it again, so that a Save never writes
    // one report's text over another report.
    currentItem = previousItem;
    currentFile = previousFile;
    ui->ReportFilename->setText(previousName);
    if (previousItem)
        ui->ReportList->setCurrentItem(previousItem);
    else
        ui->ReportList->clearSelection();
}

void ReportDialog::on_UnlockDocument_clicked()
{
    setLocked(!locked);
}

void ReportDialog::on_UndoEdit_clicked()
{
    ui->ReportTextEdit->undo();
}

void ReportDialog::on_RedoEdit_clicked()
{
    ui->ReportTextEdit->redo();
}

void ReportDialog::on_SaveDocument_clicked()
{
    if (!requireCurrentFile())
        return;
    // The first save keeps the report as it was; a backup that exists is never replaced.
    if (QFileInfo::exists(currentFile))
        FileStore::copyToNewFile(currentFile, FileStore::reportBackupPath(currentFile));
    if (!saveTo(currentFile))
        return;
    MessageBox::inform(this, tr("Report saved"), tr("Report was saved!"));
    LoadReport();
}

void ReportDialog::on_SaveDocumentAs_clicked()
{
    if (!requireCurrentFile())
        return;
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("Save as"), QFileInfo(currentFile).fileName());
    if (path.isEmpty())
        return;
    saveTo(path);
}

void ReportDialog::on_DelectDocument_clicked()
{
    if (currentFile.isEmpty() || !QFileInfo::exists(currentFile))
        return;
    if (!MessageBox::askYesNo(this, tr("Delete report"),
                              tr("Do you want to delete report ") + currentFile + QStringLiteral("?")))
        return;
    if (!QFile::remove(currentFile))
        return;
    currentItem = nullptr;
    currentFile.clear();
    clearView();
    PopulateReport();
}

void ReportDialog::on_PrintPDF_clicked()
{
    if (!requireCurrentFile())
        return;
    const QString proposed = QFileInfo(currentFile).baseName() + QStringLiteral(".pdf");
    const QString target = QFileDialog::getSaveFileName(nullptr, tr("Save to PDF"), proposed);
    if (target.isEmpty())
        return;
    exportPdf(target);
}

bool ReportDialog::exportPdf(const QString &target)
{
    // The PDF is printed beside its target and moved there only when complete, so a failure
    // never leaves half a PDF, nor destroys the file the person chose to replace.
    const QString temporary = FileStore::temporaryNameFor(target);
    {
        QFile probe(temporary);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            MessageBox::warn(this, tr("Warning"), tr("Cannot save file: ") + probe.errorString());
            return false;
        }
    }
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    preparePrinter(printer);
    printer.setOutputFileName(temporary);
    QTextDocument *document = ui->ReportTextEdit->document();
    document->setDocumentMargin(printMargin);
    document->print(&printer);

    const bool printed = printer.printerState() != QPrinter::Error && QFileInfo(temporary).size() > 0;
    QString reason;
    // A file the person chose to overwrite is replaced in one step.
    if (!printed) {
        reason = tr("The PDF could not be written.");
        QFile::remove(temporary);
    } else if (FileStore::publishNewFile(temporary, target, &reason, FileStore::IfExists::Replace)) {
        return true;
    }
    MessageBox::warn(this, tr("Warning"), tr("Cannot save file: ") + reason);
    return false;
}

void ReportDialog::on_PrinDocument_clicked()
{
    if (!requireCurrentFile())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument *document = ui->ReportTextEdit->document();
    document->setDocumentMargin(printMargin);
    document->print(&printer);
}

void ReportDialog::on_FontDown_clicked()
{
    applyFontSize(qMax(fontSize - 1, 9));
}

void ReportDialog::on_FontNorm_clicked()
{
    applyFontSize(defaultFontSize);
}

void ReportDialog::on_FontUp_clicked()
{
    applyFontSize(qMin(fontSize + 1, 16));
}

void ReportDialog::on_ReloadDocument_clicked()
{
    LoadReport();
}

void ReportDialog::on_RefreshReport_clicked()
{
    currentFile.clear();
    currentItem = nullptr;
    clearView();
    PopulateReport();
}

void ReportDialog::clearView()
{
    ui->ReportList->clearSelection();
    ui->ReportList->setCurrentItem(nullptr);
    ui->ReportList->clearFocus();
    ui->ReportFilename->clear();
    ui->ReportTextEdit->clear();
}

void ReportDialog::setLocked(bool lock)
{
    locked = lock;
    for (QPushButton *button : {ui->UndoEdit, ui->RedoEdit, ui->SaveDocument, ui->SaveDocumentAs, ui->DelectDocument})
        button->setEnabled(!lock);
    ui->UnlockDocument->setText(lock ? tr("Unlock") : tr("Lock"));
    // A locked report can be read, searched and copied, not typed into.
    ui->ReportTextEdit->setReadOnly(lock);
}

void ReportDialog::applyFontSize(int size)
{
    fontSize = size;
    QTextCursor cursor(ui->ReportTextEdit->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(fontSize);
    cursor.mergeCharFormat(format);
    ui->ReportTextEdit->moveCursor(QTextCursor::Start);
}

bool ReportDialog::requireCurrentFile()
{
    if (!currentFile.isEmpty())
        return true;
    MessageBox::warn(this, tr("No file selected"), tr("Please select a report!"));
    return false;
}

bool ReportDialog::saveTo(const QString &path)
{
    // A file the system will not let us write stays as it is, as it would with an in-place write:
    // the atomic replacement below must not get round a read-only report.
    if (QFileInfo::exists(path)) {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            MessageBox::warn(this, tr("Warning"), tr("Cannot save file: ") + probe.errorString());
            return false;
        }
    }
    QString reason;
    if (!FileStore::writeNewFile(path, ui->ReportTextEdit->toHtml().toUtf8(), &reason, FileStore::IfExists::Replace)) {
        MessageBox::warn(this, tr("Warning"), tr("Cannot save file: ") + reason);
        return false;
    }
    return true;
}

void ReportDialog::preparePrinter(QPrinter &printer) const
{
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setColorMode(QPrinter::Color);
}
