#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// Lists, shows, edits, prints and exports the current client's analysis reports.
class ReportDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ReportDialog(MainWindow *parent);
    ~ReportDialog() override;

    void SetAll(int clientId);
    void ResetAll();
    void PopulateReport();

    MainWindow *mainWindow;
};
