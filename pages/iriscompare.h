#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// Compares one of the client's iris photographs with another, side by side.
class IrisCompare : public QWidget
{
    Q_OBJECT
public:
    explicit IrisCompare(MainWindow *parent);
    ~IrisCompare() override;

    void SetAll(int clientId);
    void ResetAll();

    QString rightReferencePath;
    QString leftReferencePath;

    MainWindow *mainWindow;
};
