#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// Lays the zone chart over a client's iris photographs and records the signs marked in its zones.
class AnalysisIris : public QWidget
{
    Q_OBJECT
public:
    explicit AnalysisIris(MainWindow *parent);
    ~AnalysisIris() override;

    void SetAll(int clientId);
    void ResetAll();
    void ResetAnalysis();

    QString rightImagePath;
    QString leftImagePath;

    MainWindow *mainWindow;
};
