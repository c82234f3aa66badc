#pragma once

#include <QString>
#include <QWidget>

class MainWindow;
class QListWidgetItem;
class QPrinter;

namespace Ui {
class ReportDialog;
}

// The report page: lists the current client's analysis reports, shows the chosen one in a
// rich-text editor where it can be unlocked, edited and saved (the first save keeps a ".bak" copy
// of the report as generated), saved under another name, deleted, printed and exported to PDF.
// Reports are files only; the page never touches the database.
class ReportDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ReportDialog(MainWindow *parent);
    ~ReportDialog() override;

    void SetAll(int clientId);
    void ResetAll();
    void PopulateReport();
    // Shows `currentFile` in the editor; false (after a warning) when it could not be read.
    bool LoadReport();

    // Prints the shown report into the PDF file `target` (A4, no page margins, a 10 mm document
    // margin); false, after a warning, when the file could not be written.
    bool exportPdf(const QString &target);

    // The warning shown when a finished analysis could not be written as a report.
    static void warnReportNotWritten(QWidget *parent, const QString &reason);

    // Reports larger than this are not shown: laying out megabytes of report tables freezes the
    // page for minutes (a report with 100 findings per eye is 150 kB and takes a few tenths of a
    // second).
    static constexpr qint64 largestShownReport = 2 * 1024 * 1024;
    // 10 mm in points, the document margin of printed and exported reports.
    static constexpr qreal printMargin = 28.346456692913;

    int clientId = -1;
    QString reportFolder;
    QString clientFolder;
    QString currentFile;
    Ui::ReportDialog *ui;
    MainWindow *window;
    QListWidgetItem *currentItem = nullptr;
    bool locked = true;
    int fontSize = 12;
    int defaultFontSize = 12;

public slots:
    void on_ReportList_itemClicked(QListWidgetItem *item);
    void on_UnlockDocument_clicked();
    void on_UndoEdit_clicked();
    void on_RedoEdit_clicked();
    void on_SaveDocument_clicked();
    void on_SaveDocumentAs_clicked();
    void on_DelectDocument_clicked();
    void on_PrintPDF_clicked();
    void on_PrinDocument_clicked();
    void on_FontDown_clicked();
    void on_FontNorm_clicked();
    void on_FontUp_clicked();
    void on_ReloadDocument_clicked();
    void on_RefreshReport_clicked();

private:
    // The document margin of a shown report; printing sets its own.
    qreal shownMargin = 4;

    void clearView();
    void setLocked(bool lock);
    void applyFontSize(int size);
    bool requireCurrentFile();
    bool saveTo(const QString &path);
    void preparePrinter(QPrinter &printer) const;
};
